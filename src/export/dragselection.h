#pragma once

#include "picturecopier.h"

#include <QObject>
#include <QPoint>

class TImage;
class TShape;

// The one selection in progress, shared by all pictures of a window: whether
// a drag is under way, its press point and the latest pointer position, in the
// pressed image's coordinates.
struct SelectionState {
    bool dragging = false;
    int dragx0 = 0;
    int dragy0 = 0;
    int dragx1 = 0;
    int dragy1 = 0;
};

// Drag-to-copy on one picture. Any mouse button pressed on the image starts a
// selection, shown by a dotted frame in the image's parent; the release hides
// the frame and copies the framed rectangle of the image, at the picture's
// resolution; released with Shift held, the part of it on the picture at print
// resolution. A frame of no width or no height copies nothing.
class DragSelection : public QObject {
    Q_OBJECT
public:
    // Watches `image`'s mouse; the frame, named `frameName`, is made hidden in
    // the image's parent, above the image. `recipe` draws the image's picture
    // again for print copies and gives its resolution.
    DragSelection(TImage* image, const QString& frameName, SelectionState& state, PictureCopier& copier,
                  PictureRecipe recipe);

    TShape* frame() const { return m_frame; }

    // The press, move and release handlers, at the pointer's image coordinates.
    void MouseDown(int X, int Y);
    void MouseMove(int X, int Y);
    void MouseUp(int X, int Y, Qt::KeyboardModifiers modifiers = {});

signals:
    // A right button was released over the picture, after its selection (if
    // any) was copied: the picture's pop-up menu belongs at `globalPos`.
    void popupRequested(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Copies what the hidden frame framed; false when the clipboard refused it.
    bool copyFramed(bool forPrint);
    // `rect` cut down to the image's picture.
    TRect onPicture(const TRect& rect) const;

    TImage* m_image;
    TShape* m_frame;
    SelectionState& m_state;
    PictureCopier& m_copier;
    PictureRecipe m_recipe;
};

#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QTimer;
class Tlicensefrm;
namespace Ui {
class Taboutboxp;
}

// The About window: product name and version, comments, the logo and the links
// to the web page and to the agreement viewer. Until one showing has closed
// itself, every showing closes itself after 20 ticks of Timer1 (4 seconds).
class Taboutboxp : public QDialog {
    Q_OBJECT
public:
    // Modal results: a click or the countdown, and the title bar's close button.
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;

    explicit Taboutboxp(QWidget* parent = nullptr);
    ~Taboutboxp() override;

    // The viewer that "View License Agreement" shows; not owned. Without one
    // set, the window makes its own viewer, as its child, on first use.
    void setAgreementViewer(Tlicensefrm* viewer) { m_viewer = viewer; }
    Tlicensefrm& agreementViewer();

    QLabel* ProductName() const;
    QLabel* Version() const;
    // The countdown's timer (200 ms); tests may shorten its interval.
    QTimer* Timer1() const { return m_timer; }
    // The self-close mark: 0 until a countdown has run out, 10 from then on.
    int Tag() const { return m_tag; }
    // The ticks of Timer1 in the current showing.
    int timerTicks() const { return m_ticks; }

    // Hands a web address to the desktop; its answer is ignored.
    std::function<bool(const QUrl&)> openUrl;

public slots:
    void FormActivate();
    void Timer1Timer();
    void returnbtClick();
    void Panel1Click();
    void urllb2Click();
    void urllbMouseEnter(QWidget* Sender);
    void urllbMouseLeave(QWidget* Sender);
    void LicenselbClick();
    // The title bar's close button and Alt+F4: result 2, the countdown left running.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyFonts();
    void applyColours();
    void connectHandlers();
    void fitLabels();
    // Ends the showing with `result`, or, while the viewer is open, as soon as it closes.
    void setModalResult(int result);

    std::unique_ptr<Ui::Taboutboxp> ui;
    QTimer* m_timer;
    Tlicensefrm* m_viewer = nullptr;
    int m_tag = 0;
    int m_ticks = 0;
    bool m_viewerOpen = false;
    std::optional<int> m_pendingResult;
};

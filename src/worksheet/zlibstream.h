#pragma once

#include <QByteArray>

// `size` bytes at `data` as one zlib stream at zlib's compression `level`
// (-1 for its default), the bytes deflated on all cores: the input is cut
// into blocks, each deflated on its own with the 32 kB before it as its
// dictionary and ended on a byte boundary, so that the blocks join into one
// stream that any inflater reads back whole. A small input is one block,
// the very bytes zlib's own compress2() makes. Empty when zlib fails. It
// waits for its blocks on Qt's global thread pool, so a task of that pool
// must not call it.
QByteArray zlibStream(const uchar* data, qsizetype size, int level);

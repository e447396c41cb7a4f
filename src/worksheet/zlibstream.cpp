#include "zlibstream.h"

#include <QtConcurrent/QtConcurrentMap>

#include <zlib.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Large enough that a block's own start-up and its lost matches at the cut
// cost next to nothing, small enough that a print picture's pixels (1 to
// 6 MB) make work for every core.
constexpr qsizetype blockSize = 256 * 1024;
// Deflate's window: what a block may refer back to.
constexpr qsizetype windowSize = 32 * 1024;

struct Block {
    qsizetype begin = 0;
    qsizetype end = 0;
    QByteArray deflated;
    uLong adler = 0;
    bool ok = false;
};

void appendBigEndian(QByteArray& bytes, quint32 value, int byteCount)
{
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
}

// The stream's two header bytes for `level`, as zlib writes them: the method
// and window, then the level's class, rounded to a multiple of 31.
void appendHeader(QByteArray& bytes, int level)
{
    const int levelClass = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    quint32 header = ((Z_DEFLATED + ((MAX_WBITS - 8) << 4)) << 8) | (levelClass << 6);
    header += 31 - header % 31;
    appendBigEndian(bytes, header, 2);
}

// Deflates one block as raw deflate data: the last one ends the stream,
// every other ends on a byte boundary with an empty stored block, so that
// the next block's data follows it directly.
void deflateBlock(const uchar* data, qsizetype size, int level, Block& block)
{
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    const qsizetype dictionary = std::min(block.begin, windowSize);
    const uInt length = static_cast<uInt>(block.end - block.begin);
    const bool last = block.end == size;
    bool ok = dictionary == 0
        || deflateSetDictionary(&stream, data + block.begin - dictionary, static_cast<uInt>(dictionary)) == Z_OK;
    // Room for the end of a flushed block besides zlib's own bound.
    block.deflated.resize(static_cast<qsizetype>(deflateBound(&stream, length)) + 16);
    stream.next_in = const_cast<Bytef*>(data + block.begin);
    stream.avail_in = length;
    stream.next_out = reinterpret_cast<Bytef*>(block.deflated.data());
    stream.avail_out = static_cast<uInt>(block.deflated.size());
    if (ok) {
        const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
        ok = last ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
    }
    block.deflated.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    block.adler = adler32_z(adler32(0, nullptr, 0), data + block.begin, length);
    block.ok = ok;
}

} // namespace

QByteArray zlibStream(const uchar* data, qsizetype size, int level)
{
    if (level == Z_DEFAULT_COMPRESSION)
        level = 6;
    std::vector<Block> blocks;
    for (qsizetype begin = 0; begin < size || blocks.empty(); begin += blockSize) {
        // A short tail joins the block before it.
        const qsizetype end = size - begin < 2 * blockSize ? size : begin + blockSize;
        blocks.push_back({begin, end, {}, 0, false});
        if (end == size)
            break;
    }
    const auto deflateEach = [&](Block& block) { deflateBlock(data, size, level, block); };
    if (blocks.size() == 1)
        deflateEach(blocks.front());
    else
        QtConcurrent::blockingMap(blocks, deflateEach);

    qsizetype deflatedSize = 0;
    for (const Block& block : blocks) {
        if (!block.ok)
            return {};
        deflatedSize += block.deflated.size();
    }
    QByteArray stream;
    stream.reserve(deflatedSize + 6);
    appendHeader(stream, level);
    uLong adler = adler32(0, nullptr, 0);
    for (const Block& block : blocks) {
        stream += block.deflated;
        adler = adler32_combine(adler, block.adler, block.end - block.begin);
    }
    appendBigEndian(stream, static_cast<quint32>(adler), 4);
    return stream;
}

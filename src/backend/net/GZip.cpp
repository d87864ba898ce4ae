/*
 * Turns bytes into a gzip stream and back, in memory. Compress and Decompress differ just in how
 * they set up zlib; Run then drives either direction to the stream's end and releases it.
 */
#include "backend/net/GZip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <stdexcept>

namespace moonvale {
namespace {

/// The largest window; adding 16 asks zlib for the gzip wrapper.
constexpr int GZipWindow = MAX_WBITS + 16;

std::string Run(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int (*end)(z_streamp)) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<Bytef, 16384> block{};
    int status = Z_OK;
    // One block takes 16384 bytes, so a result of 40000 needs three passes: 16384, 16384 and 7232.
    // A block with room left ends the loop.
    do {
        stream.next_out = block.data();
        stream.avail_out = block.size();
        status = step(&stream, Z_FINISH);
        output.append(block.data(), stream.next_out);
    } while ((status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0);
    end(&stream);
    // Empty or cut-off input leaves room in the block without reaching an end mark, and lands
    // here.
    if (status != Z_STREAM_END)
        throw std::runtime_error("Not a whole gzip stream");
    return output;
}

}  // namespace

std::string GZip::Compress(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    return Run(stream, bytes, deflate, deflateEnd);
}

std::string GZip::Decompress(std::string_view bytes) {
    z_stream stream{};
    inflateInit2(&stream, GZipWindow);
    return Run(stream, bytes, inflate, inflateEnd);
}

}  // namespace moonvale

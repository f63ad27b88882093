#pragma once

#include <string>

namespace Brindlecove::Testing {

/// The bytes of a real video file (uncompressed AVI): one second of a tone, with ten plain pictures of 32 x 18 pixels
/// that go from red to green.
std::string MakeTestVideo();

}

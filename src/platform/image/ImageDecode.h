#pragma once
#include "platform/core/display/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class ContentFiles;

// Decodes PNG or JPEG bytes (told apart by their signature) into bitmap
// data. Throws ContentFileError naming `name` when the data is not a readable
// image, or when its header gives more than 8192 pixels on a side (refused
// before anything is decoded). libjpeg's warnings go to the trace.
BitmapDataPtr decodeImage(const std::vector<std::uint8_t>& bytes, const std::string& name);
// Reads a content file through the file layer and decodes it; a file over
// 128 MB is refused before it is read.
BitmapDataPtr decodeImageFile(const ContentFiles& files, const std::string& contentPath);

} // namespace platform

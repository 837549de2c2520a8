#pragma once

#include "standin/server/Call.h"

namespace velk::standin {

/// Keeps the call's upload and returns the picture's id.
std::string storeUpload(Call& call);
/// The id of a file of the asset folder.
std::string assetPicture(Database& db, const std::string& path);
/// The picture's bytes, or status 404.
Reply picture(const Database& db, const std::string& id);

} // namespace velk::standin

/*
 * Serves pictures from two places: uploads, stored under their id in the data folder, and assets,
 * recorded by path; an asset's record is reused on later calls.
 */
#include "standin/model/Pictures.h"

#include <fstream>

namespace velk::standin {

std::string storeUpload(Call& call)
{
    const std::string id = newGuid();
    // The flush makes a failed write show here, before a record is added.
    if (!(std::ofstream(call.db.dataFolder / "pictures" / id, std::ios::binary) << call.upload << std::flush))
        throw Refusal{.code = "STORAGE_FAILED", .status = 500};
    return idOf(call.db.pictures.add({{"id", id}}));
}

std::string assetPicture(Database& db, const std::string& path)
{
    const Json& known = db.pictures.first("asset", path);
    return idOf(known.is_null() ? db.pictures.add({{"asset", path}}) : known);
}

Reply picture(const Database& db, const std::string& id)
{
    const std::string& asset = text(existing(db.pictures.find(id)), "asset");
    Reply reply;
    reply.file = asset.empty() ? db.dataFolder / "pictures" / id : db.assetFolder / asset;
    return reply;
}

} // namespace velk::standin

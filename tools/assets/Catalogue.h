#pragma once

namespace velk::assets {

class Output;

/// Writes every file that README.md lists.
void makeCatalogue(Output& output);

} // namespace velk::assets

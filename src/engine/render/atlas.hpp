// The art's atlas pages at run time. The build bakes them beside the programs, in assets/art/, and
// its generated header names every picture by page and place, so the pages must be the first of the
// texture store, in order. The pages decode on worker threads, one a page, with their smaller levels
// made there too, so that the start-up can go on with its window meanwhile.
#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture_store.hpp"

namespace engine {

// The assets folder beside the running program, ending in a slash.
std::string AssetFolder();

// The decoding of page_0.png, page_1.png, ... of a folder, begun at once on one thread a page.
class AtlasLoad {
 public:
  explicit AtlasLoad(const std::string& folder);
  ~AtlasLoad();
  AtlasLoad(const AtlasLoad&) = delete;
  AtlasLoad& operator=(const AtlasLoad&) = delete;

  // Waits for every page and puts them into the store; returns how many there were, or -1, with the
  // reason logged, if the store already holds pages or a page cannot be used.
  int Finish(TextureStore& store);

 private:
  struct Decoded {
    std::optional<TextureStore::Page> page;
    std::string error;
  };
  std::vector<std::future<Decoded>> pages_;
};

// Loads every page of `folder` into the store at once, as AtlasLoad does.
int LoadAtlas(TextureStore& store, const std::string& folder);

}  // namespace engine

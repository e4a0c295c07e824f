#pragma once

#include <memory>
#include <string_view>

#include "platform/text.h"

namespace vesmo {

// One plain HTTP GET under way.
class HttpRead {
 public:
  virtual ~HttpRead() = default;
  // True once the read has ended, with the body or with its failure.
  virtual bool ended() = 0;
  // The body of a read that ended with status 200; no bytes for any other
  // status, a failed read or one that has not ended.
  virtual Bytes body() = 0;
};

class Http {
 public:
  virtual ~Http() = default;
  // Returns at once; the read goes on in the background and wakes the GUI
  // thread's waits when it ends. Dropping it before then abandons it.
  virtual std::unique_ptr<HttpRead> startGet(std::string_view url) = 0;
};

}  // namespace vesmo

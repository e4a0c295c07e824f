/*
 * Backs the Files interface with the host's file system for the simulation. Backslashes in paths
 * become slashes, writes and moves record effects, and failure switches make the matching calls
 * fail on demand. Attributes are kept in a map keyed by host path, not on disk.
 */
#include <fstream>
#include <iterator>

#include "platform/sim/system_sim.h"

namespace vesmo::sim {

std::filesystem::path SimFiles::hostPath(std::string_view path) {
  std::string p(path);
  // Only the separators change and every other byte passes through as it is, so "C:\a\b" becomes
  // "C:/a/b".
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  return std::filesystem::path(p);
}

bool SimFiles::exists(std::string_view path) {
  // The error_code form turns a path that cannot be checked into false instead of an exception.
  std::error_code error;
  return std::filesystem::exists(hostPath(path), error);
}

std::optional<Bytes> SimFiles::readAll(std::string_view path) {
  if (failReads_) return std::nullopt;
  std::ifstream in(hostPath(path), std::ios::binary);
  if (!in) return std::nullopt;
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that opens but fails during the read gives nothing, not partial content.
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool SimFiles::replaceWhole(std::string_view path, const Bytes& bytes, unsigned attributes) {
  if (failWrites_) return false;
  const std::filesystem::path target = hostPath(path);
  std::filesystem::path temp = target;
  // The content goes to path.new first and is then renamed over the target, so the target holds
  // either its old or its new content whole.
  temp += ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temp, target, error);
  // A failed rename removes the temporary file and leaves the target and its recorded attributes
  // as they were.
  if (error) {
    std::filesystem::remove(temp, error);
    return false;
  }
  // Attributes are recorded only after the rename succeeds.
  attributes_[target] = attributes;
  record({.kind = EffectKind::FileReplaced, .text = Text(path)});
  return true;
}

void SimFiles::makeEmpty(std::string_view path) {
  if (failWrites_) return;
  // Opening with truncation empties the file or creates it; the attribute map is left alone, so
  // the attributes stay.
  std::ofstream out(hostPath(path), std::ios::binary | std::ios::trunc);
  record({.kind = EffectKind::FileEmptied, .text = Text(path)});
}

bool SimFiles::moveAside(std::string_view path, std::string_view to) {
  const std::filesystem::path target = hostPath(to);
  std::error_code error;
  // An existing target refuses the move, as the interface requires that `to` must not exist.
  if (failMoves_ || std::filesystem::exists(target, error)) return false;
  std::filesystem::rename(hostPath(path), target, error);
  if (error) return false;
  // The moved file loses its stored attributes, so attributes() reports 0 for the old path.
  attributes_.erase(hostPath(path));
  record({.kind = EffectKind::FileMoved, .text = Text(path), .detail = Text(to)});
  return true;
}

unsigned SimFiles::attributes(std::string_view path) const {
  const auto it = attributes_.find(hostPath(path));
  // A path never written through replaceWhole reports 0.
  return it == attributes_.end() ? 0 : it->second;
}

}  // namespace vesmo::sim

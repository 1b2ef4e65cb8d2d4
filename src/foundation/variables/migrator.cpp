/*
 * Reads legacy values by pulling the raw text through Take, which removes the key, and handing it
 * to the matching serializer. A missing key reads as empty text, so numbers come back as 0.
 */
#include "foundation/variables/migrator.hpp"

#include "foundation/variables/collection_serializers.hpp"

namespace foundation {

std::string Migrator::Take(std::string_view key) {
  std::string text = store_.Get(key).value_or(std::string());
  store_.Delete(key);
  return text;
}

int Migrator::ReadInt(std::string_view key) { return IntSerializer::Deserialize(Take(key)); }
float Migrator::ReadFloat(std::string_view key) { return FloatSerializer::Deserialize(Take(key)); }
std::string Migrator::ReadString(std::string_view key) { return Take(key); }
bool Migrator::ReadBool(std::string_view key) { return ReadInt(key) != 0; }

std::vector<int> Migrator::ReadIntArray(std::string_view key) { return IntArraySerializer::Deserialize(Take(key)); }

std::vector<std::string> Migrator::ReadStringArray(std::string_view key) {
  return StringArraySerializer::Deserialize(Take(key));
}

bool PlayerPrefsXMigrator::ReadBool(std::string_view key) {
  // Taken once and tested twice, since a second Take would find the key gone: "True" passes the
  // first test, "1" the second.
  std::string text = Take(key);
  return BoolSerializer::Deserialize(text) || IntSerializer::Deserialize(text) != 0;
}

}  // namespace foundation

/*
 * Turns a progress record into an XML document and back. Write builds the tree with the Put
 * overloads; Read goes once through the root's children and picks the field by element name, so
 * the order in the text does not matter. The name strings are the only link between the two: a new
 * field needs a line in Write, a branch in Read and, if it is written unconditionally, a place in
 * the matching Require list. Read fills a local record and returns it at the very end, so a
 * document that throws halfway leaves the caller with no partly loaded state.
 */
#include "save/SaveStateXml.h"

#include <charconv>
#include <initializer_list>
#include <pugixml.hpp>
#include <sstream>

#include "save/SaveDataError.h"

namespace game::SaveStateXml {

namespace {

// ---- writing ----

void Put(pugi::xml_node parent, const char* name, int value) {
  parent.append_child(name).text().set(std::to_string(value).c_str());
}
// Without this overload a bool would be promoted to int and written as 1 or 0. A string literal
// passed as the value would also land here, since a pointer converts to bool before it converts to
// std::string; pass a std::string for text.
void Put(pugi::xml_node parent, const char* name, bool value) {
  parent.append_child(name).text().set(value ? "true" : "false");
}
void Put(pugi::xml_node parent, const char* name, float value) {
  char buffer[32];
  // to_chars writes the shortest digits that read back as the same float and ignores the locale,
  // so 0.5f gives 0.5 with a point on any system. It adds no terminating null, which is why the
  // string is cut at result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  parent.append_child(name).text().set(std::string(buffer, result.ptr).c_str());
}
void Put(pugi::xml_node parent, const char* name, const std::string& value) {
  pugi::xml_node node = parent.append_child(name);
  // An empty value still leaves its element behind, only without text. The names are indexed by
  // position, so A, empty, C must come back as three entries and not two.
  if (!value.empty()) node.text().set(value.c_str());
}

void PutScores(pugi::xml_node root, const char* name, const std::optional<std::vector<Score>>& list) {
  // A list that was never set gets no element, while an empty list gets an element without
  // entries. ReadScores turns the latter into an empty vector, so the two cases stay distinct
  // after a round trip.
  if (!list) return;
  pugi::xml_node node = root.append_child(name);
  for (const Score& s : *list) {
    pugi::xml_node e = node.append_child("Score");
    Put(e, "GameIndex", s.GameIndex);
    Put(e, "TeamA_ID", s.TeamA_ID);
    Put(e, "Score_A", s.Score_A);
    Put(e, "Score_B", s.Score_B);
    Put(e, "TeamB_ID", s.TeamB_ID);
  }
}

// ---- reading ----

std::string_view Trimmed(const char* text) {
  // The view points into the node's own text and copies nothing, so it must not outlive the
  // document.
  std::string_view s(text);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The noreturn mark lets ReadBool end with a call to this function instead of a return statement.
[[noreturn]] void Bad(pugi::xml_node node, const char* what) {
  throw SaveDataError(std::string("progress element ") + node.name() + " is not " + what + ": '" +
                      std::string(Trimmed(node.child_value())) + "'");
}

// Every element the writer always writes must be there: a record without its
// ID would otherwise quietly turn into player 0.
void Require(pugi::xml_node node, std::initializer_list<const char*> names) {
  // Only presence is tested here; whether the content makes sense is decided when the element is
  // read.
  for (const char* name : names)
    if (!node.child(name))
      throw SaveDataError(std::string("progress element ") + node.name() + " lacks its " + name + " element");
}

// A value element holds text only.
void ExpectText(pugi::xml_node node) {
  // child_value, which the readers use, gives the first text child alone. Without this check a
  // value such as 12<b/> would pass as 12.
  for (pugi::xml_node c : node.children())
    if (c.type() == pugi::node_element)
      throw SaveDataError(std::string("progress element ") + node.name() + " holds an element " + c.name() +
                          " where a value belongs");
}

int ReadInt(pugi::xml_node node) {
  ExpectText(node);
  const std::string_view s = Trimmed(node.child_value());
  int value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars stops at the first character that does not belong to the number, so the end pointer
  // has to be compared too: 12abc and 1.5 both fail on it. A number outside the range of int is
  // reported through ec, and a leading plus sign is not accepted.
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) Bad(node, "a 32-bit integer");
  return value;
}

bool ReadBool(pugi::xml_node node) {
  ExpectText(node);
  const std::string_view s = Trimmed(node.child_value());
  if (s == "true" || s == "1") return true;
  if (s == "false" || s == "0") return false;
  Bad(node, "true or false");
}

// Unlike the numbers, a string is not trimmed, so spaces before or after the letters of a name
// survive. An element without text gives an empty string.
std::string ReadString(pugi::xml_node node) { return node.child_value(); }

// Calls fn for the child elements in document order. Lists are strict where records are lenient:
// an unknown field inside a record is skipped, but an unknown element inside a list throws, since
// passing over it could hide a lost entry and shift the positions of those behind it.
template <typename Fn>
void ForEntries(pugi::xml_node list, const char* entryName, Fn&& fn) {
  for (pugi::xml_node e = list.first_child(); e; e = e.next_sibling()) {
    // Stray text between the entries is passed over.
    if (e.type() != pugi::node_element) continue;
    if (std::string_view(e.name()) != entryName)
      throw SaveDataError(std::string("progress list ") + list.name() + " holds a " + e.name() + " where a " +
                          entryName + " belongs");
    fn(e);
  }
}

std::vector<Score> ReadScores(pugi::xml_node list) {
  std::vector<Score> out;
  ForEntries(list, "Score", [&](pugi::xml_node e) {
    Require(e, {"GameIndex", "TeamA_ID", "Score_A", "Score_B", "TeamB_ID"});
    Score s;
    for (pugi::xml_node f : e.children()) {
      const std::string_view n = f.name();
      if (n == "GameIndex")
        s.GameIndex = ReadInt(f);
      else if (n == "TeamA_ID")
        s.TeamA_ID = ReadInt(f);
      else if (n == "Score_A")
        s.Score_A = ReadInt(f);
      else if (n == "Score_B")
        s.Score_B = ReadInt(f);
      else if (n == "TeamB_ID")
        s.TeamB_ID = ReadInt(f);
    }
    out.push_back(s);
  });
  return out;
}

}  // namespace

std::string Write(const SaveState& state) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  // This only labels the text. The encoding argument of doc.save below decides the actual bytes,
  // so the two must be changed together.
  decl.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = doc.append_child("SaveState");

  Put(root, "nextStage", state.nextStage);
  Put(root, "heart", state.heart);
  Put(root, "Point", state.Point);
  pugi::xml_node myTeam = root.append_child("MyTeam");
  for (const auto& p : state.MyTeam) {
    // A null entry has nothing to write and is dropped, so the list that is read back is shorter
    // by one.
    if (!p) continue;
    pugi::xml_node e = myTeam.append_child("MYT_PlayerData");
    Put(e, "ID", p->ID);
    pugi::xml_node slots = e.append_child("OwnerItems");
    for (int item : p->OwnerItems) Put(slots, "int", item);
    Put(e, "IsNewAvailable", p->IsNewAvailable);
  }
  pugi::xml_node items = root.append_child("items");
  for (const auto& it : state.items) {
    if (!it) continue;
    pugi::xml_node e = items.append_child("Availble_ItemData");
    Put(e, "ID", it->ID);
    Put(e, "QTY", it->QTY);
    Put(e, "Available_Use_QTY", it->Available_Use_QTY);
    Put(e, "IsOwned", it->IsOwned);
    Put(e, "IsShopNew", it->IsShopNew);
    Put(e, "IsInventoryNew", it->IsInventoryNew);
  }
  pugi::xml_node names = root.append_child("edit_name");
  for (const std::string& name : state.edit_name) Put(names, "string", name);
  Put(root, "League_currentGameIndex", state.League_currentGameIndex);
  Put(root, "League_TotalRound", state.League_TotalRound);
  Put(root, "P1_League_Team", state.P1_League_Team);
  PutScores(root, "League_PR_score", state.League_PR_score);
  PutScores(root, "League_SemiFinal", state.League_SemiFinal);
  PutScores(root, "League_Final", state.League_Final);
  pugi::xml_node table = root.append_child("League_F16_teams");
  for (const League_Team& t : state.League_F16_teams) {
    pugi::xml_node e = table.append_child("League_Team");
    Put(e, "ID", t.ID);
    Put(e, "Pts", t.Pts);
    Put(e, "Match_Win", t.Match_Win);
    Put(e, "Match_Lost", t.Match_Lost);
    Put(e, "Set_Win", t.Set_Win);
    Put(e, "Set_Lost", t.Set_Lost);
    Put(e, "Ratio", t.Ratio());
  }
  // Before the first save there is no time to write. For this reason Read's Require list names
  // neither LastSavetime nor the three optional score lists.
  if (state.LastSavetime) Put(root, "LastSavetime", FormatSaveTime(*state.LastSavetime));
  // Heart() returns the same field that was written as heart above, so both elements carry one
  // number. Read demands both.
  Put(root, "Heart", state.Heart());

  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

SaveState Read(std::string_view xml) {
  if (xml.empty()) throw SaveDataError("the progress document is empty");
  pugi::xml_document doc;
  // encoding_auto judges the encoding by the first bytes, so a document with a byte order mark or
  // in UTF-16 loads as well. parse_declaration keeps the declaration as a child of the document,
  // which is why the root is fetched with document_element and not as the first child.
  const pugi::xml_parse_result parsed = doc.load_buffer(
      xml.data(), xml.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_auto);
  if (!parsed)
    throw SaveDataError(std::string("the progress document is not XML: ") + parsed.description() +
                        " at byte " + std::to_string(parsed.offset));
  const pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "SaveState")
    throw SaveDataError(std::string("the progress document's root is ") + root.name() + ", not SaveState");

  Require(root, {"nextStage", "heart", "Point", "MyTeam", "items", "edit_name", "League_currentGameIndex",
                 "League_TotalRound", "P1_League_Team", "League_F16_teams", "Heart"});
  // Starts with the defaults of SaveState. An absent LastSavetime or score list therefore stays
  // unset.
  SaveState state;
  // Kept aside until the loop is over, so the outcome does not depend on which of the two elements
  // comes first. With heart 1 and Heart 2 the result is 2; with Heart 5 it is 3, because SetHeart
  // caps it.
  std::optional<int> heartProperty;
  for (pugi::xml_node node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    const std::string_view n = node.name();
    if (n == "nextStage") {
      state.nextStage = ReadInt(node);
    } else if (n == "heart") {
      state.heart = ReadInt(node);
    } else if (n == "Point") {
      state.Point = ReadInt(node);
    } else if (n == "MyTeam") {
      // Cleared first, so that a repeated MyTeam element replaces the earlier one, just as a
      // repeated number would, instead of adding to it.
      state.MyTeam.clear();
      ForEntries(node, "MYT_PlayerData", [&](pugi::xml_node e) {
        Require(e, {"ID", "OwnerItems", "IsNewAvailable"});
        // Each entry becomes a new object. Pointers taken from an earlier SaveState keep showing
        // the old entries and do not follow the loaded ones.
        auto p = std::make_shared<MYT_PlayerData>();
        // Text nodes have an empty name and match no branch, so this loop needs no check of the
        // node type.
        for (pugi::xml_node f : e.children()) {
          const std::string_view fn = f.name();
          if (fn == "ID") {
            p->ID = ReadInt(f);
          } else if (fn == "OwnerItems") {
            // Collected apart and moved in whole, so whatever slots a new MYT_PlayerData starts
            // with are replaced, not added to. The resize below cuts as well as pads: with six
            // slots, two stored numbers gain four of -1, and eight lose their last two.
            std::vector<int> slots;
            ForEntries(f, "int", [&](pugi::xml_node s) { slots.push_back(ReadInt(s)); });
            // A player always has exactly six slots; missing ones are empty.
            slots.resize(kItemSlotCount, -1);
            p->OwnerItems = std::move(slots);
          } else if (fn == "IsNewAvailable") {
            p->IsNewAvailable = ReadBool(f);
          }
        }
        state.MyTeam.push_back(std::move(p));
      });
    } else if (n == "items") {
      state.items.clear();
      ForEntries(node, "Availble_ItemData", [&](pugi::xml_node e) {
        Require(e, {"ID", "QTY", "Available_Use_QTY", "IsOwned", "IsShopNew", "IsInventoryNew"});
        auto it = std::make_shared<Availble_ItemData>();
        for (pugi::xml_node f : e.children()) {
          const std::string_view fn = f.name();
          if (fn == "ID")
            it->ID = ReadInt(f);
          else if (fn == "QTY")
            it->QTY = ReadInt(f);
          else if (fn == "Available_Use_QTY")
            it->Available_Use_QTY = ReadInt(f);
          else if (fn == "IsOwned")
            it->IsOwned = ReadBool(f);
          else if (fn == "IsShopNew")
            it->IsShopNew = ReadBool(f);
          else if (fn == "IsInventoryNew")
            it->IsInventoryNew = ReadBool(f);
        }
        state.items.push_back(std::move(it));
      });
    } else if (n == "edit_name") {
      state.edit_name.clear();
      ForEntries(node, "string", [&](pugi::xml_node e) { state.edit_name.push_back(ReadString(e)); });
    } else if (n == "League_currentGameIndex") {
      state.League_currentGameIndex = ReadInt(node);
    } else if (n == "League_TotalRound") {
      state.League_TotalRound = ReadInt(node);
    } else if (n == "P1_League_Team") {
      state.P1_League_Team = ReadInt(node);
    } else if (n == "League_PR_score") {
      state.League_PR_score = ReadScores(node);
    } else if (n == "League_SemiFinal") {
      state.League_SemiFinal = ReadScores(node);
    } else if (n == "League_Final") {
      state.League_Final = ReadScores(node);
    } else if (n == "League_F16_teams") {
      state.League_F16_teams.clear();
      ForEntries(node, "League_Team", [&](pugi::xml_node e) {
        // Ratio is not on this list although Write puts it out, so a team without it still loads.
        Require(e, {"ID", "Pts", "Match_Win", "Match_Lost", "Set_Win", "Set_Lost"});
        League_Team t;
        for (pugi::xml_node f : e.children()) {
          const std::string_view fn = f.name();
          if (fn == "ID")
            t.ID = ReadInt(f);
          else if (fn == "Pts")
            t.Pts = ReadInt(f);
          else if (fn == "Match_Win")
            t.Match_Win = ReadInt(f);
          else if (fn == "Match_Lost")
            t.Match_Lost = ReadInt(f);
          else if (fn == "Set_Win")
            t.Set_Win = ReadInt(f);
          else if (fn == "Set_Lost")
            t.Set_Lost = ReadInt(f);
          // Ratio is derived from the sets: the stored value is not read.
        }
        state.League_F16_teams.push_back(t);
      });
    } else if (n == "LastSavetime") {
      // The text may carry any offset that ParseSaveTime accepts. Only the moment is kept, so the
      // zone in which the progress was saved is lost, and the next Write uses the local offset
      // again.
      const std::optional<SaveTime> moment = ParseSaveTime(Trimmed(node.child_value()));
      if (!moment) Bad(node, "a date and time");
      state.LastSavetime = moment;
    } else if (n == "Heart") {
      heartProperty = ReadInt(node);
    }
  }
  // Heart goes last, through the clamp; without it the raw value is clamped too.
  state.SetHeart(heartProperty.value_or(state.heart));
  return state;
}

}  // namespace game::SaveStateXml

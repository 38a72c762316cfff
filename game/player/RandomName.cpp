/*
 * Builds the fixed name table once and draws distinct names from it. The constructor counts the
 * different names, and GetRandomName uses that count as the upper limit that lets its drawing loop
 * end.
 */
#include "player/RandomName.h"

#include <algorithm>
#include <set>

#include "engine/base/Random.h"
#include "framework/log/Log.h"

RandomName::RandomName()
    : allName{
          "Nancy",   "Hedda",   "Basil",   "Oliver",  "Amelia",  "Harry",   "Isla",    "Jack",    "Poppy",
          "George",  "Ella",    "Noah",    "Sophie",  "Leon",    "Grace",   "Oscar",   "Lily",    "Arthur",
          "Freya",   "Henry",   "Evie",    "Theo",    "Alice",   "Archie",  "Mabel",   "Edward",  "Rosie",
          "Felix",   "Ivana",   "Hugo",    "Daisy",   "Jasper",  "Ruby",    "Miles",   "Clara",   "Rufus",
          "Hazel",   "Silas",   "Iris",    "Jude",    "Esme",    "Otto",    "Willow",  "Ezra",    "Violet",
          "Louis",   "Martha",  "Reuben",  "Edith",   "Albert",  "Nora",    "Frank",   "Lottie",  "Vincent",
          "Agnes",   "Walter",  "Beatrix", "Stanley", "Maud",    "Clement", "Harriet", "Percy",   "Winnie",
          "Ralph",   "Dora",    "Cyril",   "Elsie",   "Bernard", "Flora",   "Gilbert", "Greta",   "Herbert",
          "Adela",   "Lionel",  "Ottilie", "Rupert",  "Sybil",   "Tobias",  "Ursula",  "Victor",  "Wilma",
          "Xavier",  "Yvonne",  "Zachary", "AnnaMay", "JoBeth",  "LeeRoy",  "MaryJo",  "BillyBob","Tessa",
          "Quinn",   "Barney",  "Cora",    "Dexter",  "Enid",    "Fergus",  "Gwen",    "Harvey",
          // repeated on purpose: the table has always carried these twice
          "Oliver",  "Grace",   "Felix",   "Nora",    "Percy",
      } {
    // Counted from the table itself, so edits to the list keep the limit right: 103 entries with
    // five repeats give 98.
    distinct_ = static_cast<int>(std::set<std::string>(allName.begin(), allName.end()).size());
}

std::vector<std::string> RandomName::GetRandomName(int n) {
    std::vector<std::string> chosen;
    if (n <= 0 || allName.empty()) return chosen;
    if (n > distinct_) {
        Log::Waring("请求的名字数量超过可用名字:" + std::to_string(n) + ">" + std::to_string(distinct_));
        n = distinct_;
    }
    // Compares names, not positions, so the two "Oliver" entries can't both be picked.
    auto taken = [&](const std::string& name) { return std::find(chosen.begin(), chosen.end(), name) != chosen.end(); };
    const int size = static_cast<int>(allName.size());
    while (static_cast<int>(chosen.size()) < n) {
        const int a = engine::Random::Global().Range(0, size);
        // Walks from the drawn position to the first name not yet taken. With "Oliver" taken, a
        // draw of 98 (its second entry) moves on to "Grace" at 99. A walk that reaches the end
        // adds nothing and the outer loop draws again; since n is at most distinct_, an untaken
        // name remains to be found.
        for (int i = a; i < size; ++i) {
            if (!taken(allName[static_cast<std::size_t>(i)])) {
                chosen.push_back(allName[static_cast<std::size_t>(i)]);
                break;
            }
        }
    }
    return chosen;
}

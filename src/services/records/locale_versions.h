#pragma once

#include "services/records/record.h"

namespace frelbix {

// The newest version of each language pack, as the game server announces them.
struct LocaleVersions {
    int lang_en_ver = 0, lang_de_ver = 0, lang_it_ver = 0, lang_fr_ver = 0, lang_pt_ver = 0, lang_ru_ver = 0;
    int lang_es_ver = 0, lang_ja_ver = 0, lang_nl_ver = 0, lang_ko_ver = 0, lang_zh_ver = 0;
    RECORD_FIELDS(lang_en_ver, lang_de_ver, lang_it_ver, lang_fr_ver, lang_pt_ver, lang_ru_ver, lang_es_ver,
                  lang_ja_ver, lang_nl_ver, lang_ko_ver, lang_zh_ver)
};

}  // namespace frelbix

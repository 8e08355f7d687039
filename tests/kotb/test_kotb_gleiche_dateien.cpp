// The pair tournament's builds and round ends give exactly the files they
// gave before the standings sort was made faster: each case's written file
// (after the build, and after every round was played and ended) is pinned by
// its hash. A difference in any order of persons, any court or any referee
// changes the hash.
#include "kotb/kotb_hilfen.h"
#include "model/fehler.h"
#include "model/turnier.h"
#include "model/turnierdatei.h"
#include "model/zufall.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

namespace {

std::uint64_t fnv1a(std::string_view bytes)
{
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

struct Fall {
    int personen;
    int pro_seite;
    bool schlechte_felder;
    bool neu_setzen;
    bool vorrunden;
    bool schweizer;  // rounds after the first two filled at the round end
};

std::string name_von(const Fall& f)
{
    return std::to_string(f.personen) + "x" + std::to_string(f.pro_seite) + (f.schlechte_felder ? " schlecht" : "") +
           (f.neu_setzen ? " neu" : "") + (f.vorrunden ? " vorrunden" : "") + (f.schweizer ? " schweizer" : "");
}

constexpr int PERSONEN[] = {12, 16, 24, 40, 64, 176};

std::vector<Fall> faelle()
{
    std::vector<Fall> liste;
    for (const int personen : PERSONEN)
        for (const int pro_seite : {2, 3})
            for (const bool schlecht : {false, true})
                for (const bool neu : {false, true})
                    for (const bool vorrunden : {false, true})
                        for (const bool schweizer : {false, true})
                            liste.push_back({personen, pro_seite, schlecht, neu, vorrunden, schweizer});
    return liste;
}

// The hash of the file after the build and of the file after every round
// was played (and every round but the last ended).
std::pair<std::uint64_t, std::uint64_t> hashes(const Fall& f)
{
    const int felder = std::max(1, f.personen / (2 * f.pro_seite) - (f.personen > 20 ? 1 : 0));
    const int runden = f.personen >= 100 ? 6 : 5;
    auto t = kotb_turnier(f.personen, felder, runden, f.pro_seite);
    t->set_vorrunden_aktiv(f.vorrunden ? 1 : 0);
    t->set_schweizer_ab_runde_aktiv(1);
    t->set_schweizer_ab_runde(f.schweizer ? 2 : runden + 1);
    t->set_schlechtes_feld_aktiv(f.schlechte_felder ? 1 : 0);
    if (f.schlechte_felder) t->set_erstes_schlechtes_feld(std::max(1, felder / 2));
    t->set_kotb_neu_setzen(f.neu_setzen ? 1 : 0);
    zufall_saeen(7);
    // Some of these settings are refused: the refusal is pinned as well.
    const int fehler = t->spielplan_erzeugen();
    const std::uint64_t gebaut = fnv1a(turnierdatei_schreiben(*t, Dateikopf{}) + std::to_string(fehler));
    if (fehler != KEIN_FEHLER) return {gebaut, 0};
    kotb_durchspielen(*t);
    return {gebaut, fnv1a(turnierdatei_schreiben(*t, Dateikopf{}))};
}

// The hashes of the cases in the order of faelle(), the second 0 where the
// build was refused.
constexpr std::pair<std::uint64_t, std::uint64_t> ERWARTET[] = {
    {0x1eb52286bae79dc0ULL, 0xdf9278ceeb15b7b7ULL},
    {0xa1e7daca2f6b9227ULL, 0x81855db89acbaeb5ULL},
    {0xc7676a416b294469ULL, 0x0000000000000000ULL},
    {0x9c32e39f58775205ULL, 0x0000000000000000ULL},
    {0x5812195526948cdfULL, 0xfdbc5cc8b29d6c06ULL},
    {0xa9f8fa653c01b79eULL, 0x21d066f4f76d7b26ULL},
    {0x1ca95cf4d4cb530eULL, 0x0000000000000000ULL},
    {0x22e1ce2743d19912ULL, 0x0000000000000000ULL},
    {0x4820ce6b5e0b7196ULL, 0xdb9b072dfab7ad89ULL},
    {0x02ac13367048ba43ULL, 0xc253b2d021d0e6f3ULL},
    {0xbf650d942ff93aa1ULL, 0x0000000000000000ULL},
    {0x63ce451c2eed9f7dULL, 0x0000000000000000ULL},
    {0x4a57693a0bae06d3ULL, 0xf75bb10d496e0770ULL},
    {0x9e8a870c1d4bfedaULL, 0x278c75b3ac97dbf6ULL},
    {0x0f837d5c7c0d45e6ULL, 0x0000000000000000ULL},
    {0xfe49e2e72a0efe2aULL, 0x0000000000000000ULL},
    {0xa7f8dfb32f1a4b56ULL, 0x0000000000000000ULL},
    {0x01f1ea4065cc2156ULL, 0x1db5d78b5372a93aULL},
    {0x38aa6f0d23d48d04ULL, 0x0000000000000000ULL},
    {0xe4d84e24c4420340ULL, 0x0000000000000000ULL},
    {0x70a71f7008099e97ULL, 0x0000000000000000ULL},
    {0x23fa0742135abf29ULL, 0x69aca6daeec28051ULL},
    {0x79d56d50b1917703ULL, 0x0000000000000000ULL},
    {0xc30001f71a2c0e9fULL, 0x0000000000000000ULL},
    {0x8bc2aab5b05dc34eULL, 0xb34cb5205a1cbb44ULL},
    {0x9e39a4cc0ebec464ULL, 0x2cb95dc594ea28c4ULL},
    {0x8010f2312a2760f4ULL, 0x0000000000000000ULL},
    {0x5862a97f56e773f0ULL, 0x0000000000000000ULL},
    {0xcfff27d93d06974bULL, 0x0000000000000000ULL},
    {0x3adc39b36e4d9dbfULL, 0x0000000000000000ULL},
    {0x795eab0ee574e633ULL, 0x0000000000000000ULL},
    {0xea9565bb2925858fULL, 0x0000000000000000ULL},
    {0x827174a17ac89ee3ULL, 0xdec62aa6425e6f29ULL},
    {0xc232bc493da859d7ULL, 0x2ee11796770335d1ULL},
    {0x5abcdb7230c181eeULL, 0x3434b871cdce05a0ULL},
    {0x1fd26e6a1713ab32ULL, 0x311f73fb46880c8cULL},
    {0xaeb7bf7166cc31e4ULL, 0x4db8327950501206ULL},
    {0x18568b905293d6c8ULL, 0x1b290ef41a74c2d2ULL},
    {0x70787c20c7a05615ULL, 0x29ec481f9233da1dULL},
    {0x84e57dc7b6e68411ULL, 0x7b8b1f226b2d31a1ULL},
    {0xa5a89e0b4c701c6eULL, 0x02cfef79192056f4ULL},
    {0xf014e1369fb14e20ULL, 0x302dda58f1b5c332ULL},
    {0xdd91d64d8dca2647ULL, 0x549fbc3ec7c12b05ULL},
    {0xe5d29e42151a0d93ULL, 0xe5a59e2769b19e99ULL},
    {0x9dbe756bc5f849afULL, 0x85a39a95269409cfULL},
    {0xdb74729017d461bbULL, 0xbaa3f68c733bfe1bULL},
    {0x81553c356d7e8e48ULL, 0xa508db842dfb7374ULL},
    {0x1530d4083256a7f4ULL, 0xe54c1d3e74f38b18ULL},
    {0x9a0b8100a2ceb28eULL, 0x0000000000000000ULL},
    {0xfcc5e16dc3c80c3aULL, 0xb930dece07e7e03bULL},
    {0x9429db3e7abffddbULL, 0x0000000000000000ULL},
    {0x8e569321c81ea317ULL, 0x9eef4b1a1d08d052ULL},
    {0x628a274f36c27f95ULL, 0x0000000000000000ULL},
    {0x5b5fb2622f2105f8ULL, 0x98d3423c56000613ULL},
    {0xff4a54a1255c352cULL, 0x0000000000000000ULL},
    {0x767eb2f79e79b1afULL, 0x68d47ab665529540ULL},
    {0x634ca74181e0e1c2ULL, 0xe21d2e526b2b362aULL},
    {0x45b76cc1610d26c4ULL, 0xfd176e963bbd3c78ULL},
    {0x64eb73e8b8fcaf71ULL, 0xf1e7bc770c219a69ULL},
    {0x9398f48417493ec5ULL, 0x4d72d4b474d47367ULL},
    {0x3ed61bd5fa0d5b1eULL, 0x0000000000000000ULL},
    {0x5560f87bb9736ee3ULL, 0x72266a8623d0d93bULL},
    {0xd10d7341886a7bb9ULL, 0x0000000000000000ULL},
    {0x7cb3c7927cad0c02ULL, 0x1411ae00fc278ad4ULL},
    {0x17896ef4830ef19bULL, 0x9bf159164fb41131ULL},
    {0x2416eee9257bc4aaULL, 0x6d8107c00fa5fe49ULL},
    {0x94e71f3475dc568cULL, 0x98ba1167bd1f85d0ULL},
    {0x53536ef9bc3eda70ULL, 0xe45bc7b3a2eb4154ULL},
    {0x5de7d31e0b9106e9ULL, 0xfc303c0f15282a51ULL},
    {0xd64a1937dbecc119ULL, 0x0e18378061082f5bULL},
    {0xa42f4d31689b62b1ULL, 0x507e61b7299763f8ULL},
    {0x077b43e4b0dc2dedULL, 0x7beb80fd39d2912cULL},
    {0x34b107a78380e9acULL, 0x0526cb3f3a35fdfaULL},
    {0x1e7394658596f87aULL, 0x0df00b5e703498acULL},
    {0x74ecf9c54ce44368ULL, 0xd3c9c76c890eaacfULL},
    {0x003e4cabbd29e6d4ULL, 0xaaacfca6fdf6e7fbULL},
    {0x33edb005a2d5b6a5ULL, 0x30b963a509d4e611ULL},
    {0x9518118255d2630dULL, 0xf5cb75b41e0fd2d9ULL},
    {0x0580a424e3ab998fULL, 0xbc819757e5f86d61ULL},
    {0x26c9d8b0147438fbULL, 0xbbdb91ef6a243e55ULL},
    {0x6d3d1834069e39eeULL, 0x86387b6dfd00e27dULL},
    {0xa1c3bd5b0289bf5eULL, 0x0593979c52a65508ULL},
    {0xe2b28ac0074e5371ULL, 0x0000000000000000ULL},
    {0x28703eda517ed8edULL, 0x0000000000000000ULL},
    {0xabaf15104e107dbdULL, 0x0000000000000000ULL},
    {0x09aec022e98291f7ULL, 0x76a9cacc6fa191edULL},
    {0xae1959116d093eaeULL, 0x0000000000000000ULL},
    {0x35468487db8e13baULL, 0x0000000000000000ULL},
    {0x8a9b9f4bb10b22d3ULL, 0x4f6c58a4d5e7d2d8ULL},
    {0xf29524975cc1d5f7ULL, 0xe641980e15045dd3ULL},
    {0xc4efa61ce130fce1ULL, 0x0000000000000000ULL},
    {0x74b61c8bbd90069dULL, 0x0000000000000000ULL},
    {0x288f2b8f3c6ec1e0ULL, 0x5525db37a1456a5bULL},
    {0x39a02391170d4de6ULL, 0xe88be1cf504a3e6cULL},
    {0xb47d9523a0e7079eULL, 0x0000000000000000ULL},
    {0xd4ca3902ffc9c42aULL, 0x0000000000000000ULL},
    {0xe7dcf1a82f5be450ULL, 0xa83fd2991fffaf74ULL},
    {0x65f984d23a59ec26ULL, 0xffd57c70492b74b3ULL},
    {0x4991ca7d137b6d1dULL, 0x62b698fc9da1dd71ULL},
    {0x4215a0b69b41fa81ULL, 0xb1cafe107a861d15ULL},
    {0x4c00bd1a8e0ac34cULL, 0xbba55789c7fa7ad2ULL},
    {0x7788ad355fd6b2bfULL, 0x6c094632d9b44ebdULL},
    {0x96a5ba1c78f14ba8ULL, 0x498fa23a15fe278bULL},
    {0xcf7e973c379492f4ULL, 0x135d778e42d8164fULL},
    {0x00f83a76d3e9f169ULL, 0x458a94312fa53e13ULL},
    {0x304fed67945bf6feULL, 0x76cd1573aa6d1ae5ULL},
    {0xc51ff4ae024cae05ULL, 0x6ab813a7af07e8cdULL},
    {0xc70464eb3103e651ULL, 0x565d14838fb0aa89ULL},
    {0xbc80ce4aa7a64214ULL, 0x2d40fac27b317d04ULL},
    {0xbabf2be916f58ad2ULL, 0xecf6602d30fe478cULL},
    {0x172990abdff64ec2ULL, 0xec74380f7efb7fa2ULL},
    {0xc64748e3541020f6ULL, 0xdd2d0dce3da4a23eULL},
    {0x0828a1a2563c58e2ULL, 0x7a6e98e6ddf35a02ULL},
    {0x4bf3cb596634de52ULL, 0xae638b6ceb457840ULL},
    {0xda2bdeb280a2af33ULL, 0xedee8f7d197d1055ULL},
    {0xa95d74af883bb399ULL, 0xacae2fcceab84261ULL},
    {0x0941f2b62b30123bULL, 0x856952b806f377bbULL},
    {0x8bac3bf15d810a9eULL, 0x6a1cf85bc0c8a50bULL},
    {0x921207ae5b72e122ULL, 0xe80056a84521c7ccULL},
    {0xadfdef4965cefe29ULL, 0x145edfbd8932a4baULL},
    {0x6a17d4ef2c8800c5ULL, 0x041f71fa7ab7d20fULL},
    {0x102b71be1d09df4eULL, 0xbdc6a9b8cafdaee8ULL},
    {0xebc0138e3df9a052ULL, 0x46af4a24594acbcaULL},
    {0xa08070f973ad0d8dULL, 0x13684f244009942bULL},
    {0x70d33624ddd97f6cULL, 0xd1be825dfb3aa508ULL},
    {0x01480dcea045bf83ULL, 0x9f6efb562a456936ULL},
    {0x709a0ce8b1b9f8bbULL, 0x1de40ed846d155e1ULL},
    {0x846c7beef49ecb9aULL, 0x3c500b59690d2a6fULL},
    {0x233d936e021835baULL, 0x7d85b283853b9b38ULL},
    {0xaca68b25c64952a8ULL, 0x655d31943fd0ea3cULL},
    {0x414ab94b33218640ULL, 0xf3e6dd18958c0a24ULL},
    {0xfd5fa5b449b70554ULL, 0x7e112b8b6472b9a8ULL},
    {0x112b448299d02273ULL, 0x8eff9bbcb28af13dULL},
    {0x0563aa73782671b7ULL, 0xd85495e37b110e55ULL},
    {0xe9e8baa1aec951f1ULL, 0x6a1d321094eb7d13ULL},
    {0xb0f5a57b33788a2dULL, 0x3a630e8da646890fULL},
    {0x2da3f0bd6182b022ULL, 0xc389a4caf623ab9eULL},
    {0xd480b8fc4273848bULL, 0x7be17507df9814ddULL},
    {0xe8a9258dfb64a548ULL, 0x56eed40cacb1aca7ULL},
    {0xd0efa8443a221ed4ULL, 0xec27aa47843dc05bULL},
    {0x5c2adf701ec065a1ULL, 0x924179298a70092fULL},
    {0x87bdef368468b831ULL, 0x6b265ffac05286f2ULL},
    {0x171814b3ae23e6a9ULL, 0x4995ac3f84093488ULL},
    {0x76f8afa886fb2375ULL, 0x498eec582fbe9b6cULL},
    {0x882943d1061e775dULL, 0x99620fd15322ecf1ULL},
    {0xcbfafbd69fb3e938ULL, 0x4bd43fb5f83705b6ULL},
    {0xd2458fdb6cd9ae92ULL, 0xe5efdddc440a2d0cULL},
    {0xbc19e39dd2f8f847ULL, 0xe838d791f1b4d6cfULL},
    {0x720b05e832a9a2cbULL, 0x721cfc473b38d953ULL},
    {0x121896ad3f8be7edULL, 0xe88457d4e160632bULL},
    {0xa73f4f99425009eaULL, 0x8d9b527229613ac0ULL},
    {0xbffa0a3a3b577c5eULL, 0x207d9cffde5ed3dcULL},
    {0x5d350f882be184dcULL, 0x94559a71b22d87d0ULL},
    {0xf89e83d70aa69131ULL, 0xfa8352f52b0a4874ULL},
    {0x6df33b8648518a23ULL, 0xdb1eca6d3da93e35ULL},
    {0x44e4c89a0eb49e44ULL, 0xf557481d609ddc75ULL},
    {0x2598720a9f28f5e8ULL, 0x8a4bdddf1e57c9dcULL},
    {0xb4b33d01138a5dd1ULL, 0x5d054503cba8257bULL},
    {0x492cce5cc539746dULL, 0xa4045e373b81b0b7ULL},
    {0xb1db3586338ac562ULL, 0xd9ecaadd6f97238eULL},
    {0xf65e5098543064d8ULL, 0x6e1e44beb0e35f58ULL},
    {0xe95b0fcd68540f78ULL, 0xa363ee88465ab21fULL},
    {0xc923278dbaa50471ULL, 0x0000000000000000ULL},
    {0x451d363b494e6406ULL, 0x0000000000000000ULL},
    {0x76e6f209e1bc4047ULL, 0x3e77dcac34c0b465ULL},
    {0x3e2fe356a99f155fULL, 0x9e015e588f50531bULL},
    {0x37e43ea741d61528ULL, 0x0000000000000000ULL},
    {0x70960cfcbd53d65bULL, 0x0000000000000000ULL},
    {0xb398c396a3cc930cULL, 0xeccb69f6f04d8248ULL},
    {0x15f28ce0cdd0991aULL, 0x82b6f476818f63bdULL},
    {0x8d8d5c894c16ec0bULL, 0x0000000000000000ULL},
    {0x777933bca6741708ULL, 0x0000000000000000ULL},
    {0x93d0bab11492f701ULL, 0x74fb51d5814d854bULL},
    {0x50e5d2567d08b20bULL, 0x6cb5256db7be1e79ULL},
    {0x077fad5d9b4d292aULL, 0x0000000000000000ULL},
    {0xadf391536eb8f25dULL, 0x0000000000000000ULL},
    {0x88f3987b74218a03ULL, 0x6f372abf187f5de5ULL},
    {0x2f1557a20710f032ULL, 0xa1de6a7c6ec3062eULL},
    {0x833ce04b1cf2507eULL, 0x072edfd4c391acb6ULL},
    {0x3a8af1c6e8fd166bULL, 0x8749bdd44c6fd493ULL},
    {0xd6774034df925f80ULL, 0xea7cdd296ac2264cULL},
    {0xf31f95693ec2bf1bULL, 0x6ad77642449d7b01ULL},
    {0x87753d69f663f2dbULL, 0x00db36530bbaa219ULL},
    {0x13a6a15cdc42da72ULL, 0xa676d5ceaf1918b4ULL},
    {0xceac16e93245367bULL, 0xd4da6ba194c07ef7ULL},
    {0xccb7567522170f8bULL, 0xca5ca373ddd1d16eULL},
    {0x83e5b22581b605b8ULL, 0x568e86bf5b830532ULL},
    {0xfb13d598325ee68eULL, 0x86c48b516e702bd9ULL},
    {0x2680303bcee6837bULL, 0xe93748bacb923075ULL},
    {0x975f65b44ada84faULL, 0x23f8504204bef06bULL},
    {0x9afbb6d2758330b0ULL, 0x10ece13273e99d2cULL},
    {0x37331ab260f1d9edULL, 0x2d076c47df75f7aeULL},
};

} // namespace

// Each number of persons is a test of its own: the builds and round ends of
// 176 persons take seconds through the sanitizers.
class KotbGleicheDateien : public ::testing::TestWithParam<int> {};

TEST_P(KotbGleicheDateien, AufbauUndRundenendenWieZuvor)
{
    RecorderScope r;
    const std::vector<Fall> liste = faelle();
    ASSERT_EQ(liste.size(), std::size(ERWARTET));
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i].personen != GetParam()) continue;
        EXPECT_EQ(hashes(liste[i]), ERWARTET[i]) << name_von(liste[i]);
        ASSERT_FALSE(HasFatalFailure()) << name_von(liste[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Personen, KotbGleicheDateien, ::testing::ValuesIn(PERSONEN),
                         [](const auto& info) { return std::to_string(info.param); });

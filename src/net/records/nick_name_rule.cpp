/*
 * Decides whether a name is written in the characters of one language. `MayBeNickName` bounds the
 * length, then tries each language of the mask through `IsWrittenIn`, which lets `RuleOf` pick a
 * `CharacterClass` and asks it about every character. The classes are parsed from their patterns
 * on the first call of `RuleOf` and then kept unchanged. All comparing is done on code points, not
 * on UTF-8 bytes.
 */
#include "net/records/nick_name_rule.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/text.h"

namespace {

/// The 2,350 precomposed syllables of KS X 1001, rows 0xB0 to 0xC8, half a row a line. The other 8,822 syllables
/// of Unicode are missing on purpose: the old Korean character set, which names must keep to, lacks them.
constexpr std::string_view kKsHangul =
    "가각간갇갈갉갊감갑값갓갔강갖갗같갚갛개객갠갤갬갭갯갰갱갸갹갼걀걋걍걔걘걜거걱건걷걸걺검겁것겄겅"
    "겆겉겊겋게겐겔겜겝겟겠겡겨격겪견겯결겸겹겻겼경곁계곈곌곕곗고곡곤곧골곪곬곯곰곱곳공곶과곽관괄괆"
    "괌괍괏광괘괜괠괩괬괭괴괵괸괼굄굅굇굉교굔굘굡굣구국군굳굴굵굶굻굼굽굿궁궂궈궉권궐궜궝궤궷귀귁귄"
    "귈귐귑귓규균귤그극근귿글긁금급긋긍긔기긱긴긷길긺김깁깃깅깆깊까깍깎깐깔깖깜깝깟깠깡깥깨깩깬깰깸"
    "깹깻깼깽꺄꺅꺌꺼꺽꺾껀껄껌껍껏껐껑께껙껜껨껫껭껴껸껼꼇꼈꼍꼐꼬꼭꼰꼲꼴꼼꼽꼿꽁꽂꽃꽈꽉꽐꽜꽝꽤"
    "꽥꽹꾀꾄꾈꾐꾑꾕꾜꾸꾹꾼꿀꿇꿈꿉꿋꿍꿎꿔꿜꿨꿩꿰꿱꿴꿸뀀뀁뀄뀌뀐뀔뀜뀝뀨끄끅끈끊끌끎끓끔끕끗끙"
    "끝끼끽낀낄낌낍낏낑나낙낚난낟날낡낢남납낫났낭낮낯낱낳내낵낸낼냄냅냇냈냉냐냑냔냘냠냥너넉넋넌널넒"
    "넓넘넙넛넜넝넣네넥넨넬넴넵넷넸넹녀녁년녈념녑녔녕녘녜녠노녹논놀놂놈놉놋농높놓놔놘놜놨뇌뇐뇔뇜뇝"
    "뇟뇨뇩뇬뇰뇹뇻뇽누눅눈눋눌눔눕눗눙눠눴눼뉘뉜뉠뉨뉩뉴뉵뉼늄늅늉느늑는늘늙늚늠늡늣능늦늪늬늰늴니"
    "닉닌닐닒님닙닛닝닢다닥닦단닫달닭닮닯닳담답닷닸당닺닻닿대댁댄댈댐댑댓댔댕댜더덕덖던덛덜덞덟덤덥"
    "덧덩덫덮데덱덴델뎀뎁뎃뎄뎅뎌뎐뎔뎠뎡뎨뎬도독돈돋돌돎돐돔돕돗동돛돝돠돤돨돼됐되된될됨됩됫됴두둑"
    "둔둘둠둡둣둥둬뒀뒈뒝뒤뒨뒬뒵뒷뒹듀듄듈듐듕드득든듣들듦듬듭듯등듸디딕딘딛딜딤딥딧딨딩딪따딱딴딸"
    "땀땁땃땄땅땋때땍땐땔땜땝땟땠땡떠떡떤떨떪떫떰떱떳떴떵떻떼떽뗀뗄뗌뗍뗏뗐뗑뗘뗬또똑똔똘똥똬똴뙈뙤"
    "뙨뚜뚝뚠뚤뚫뚬뚱뛔뛰뛴뛸뜀뜁뜅뜨뜩뜬뜯뜰뜸뜹뜻띄띈띌띔띕띠띤띨띰띱띳띵라락란랄람랍랏랐랑랒랖랗"
    "래랙랜랠램랩랫랬랭랴략랸럇량러럭런럴럼럽럿렀렁렇레렉렌렐렘렙렛렝려력련렬렴렵렷렸령례롄롑롓로록"
    "론롤롬롭롯롱롸롼뢍뢨뢰뢴뢸룀룁룃룅료룐룔룝룟룡루룩룬룰룸룹룻룽뤄뤘뤠뤼뤽륀륄륌륏륑류륙륜률륨륩"
    "륫륭르륵른를름릅릇릉릊릍릎리릭린릴림립릿링마막만많맏말맑맒맘맙맛망맞맡맣매맥맨맬맴맵맷맸맹맺먀"
    "먁먈먕머먹먼멀멂멈멉멋멍멎멓메멕멘멜멤멥멧멨멩며멱면멸몃몄명몇몌모목몫몬몰몲몸몹못몽뫄뫈뫘뫙뫼"
    "묀묄묍묏묑묘묜묠묩묫무묵묶문묻물묽묾뭄뭅뭇뭉뭍뭏뭐뭔뭘뭡뭣뭬뮈뮌뮐뮤뮨뮬뮴뮷므믄믈믐믓미믹민믿"
    "밀밂밈밉밋밌밍및밑바박밖밗반받발밝밞밟밤밥밧방밭배백밴밸뱀뱁뱃뱄뱅뱉뱌뱍뱐뱝버벅번벋벌벎범법벗"
    "벙벚베벡벤벧벨벰벱벳벴벵벼벽변별볍볏볐병볕볘볜보복볶본볼봄봅봇봉봐봔봤봬뵀뵈뵉뵌뵐뵘뵙뵤뵨부북"
    "분붇불붉붊붐붑붓붕붙붚붜붤붰붸뷔뷕뷘뷜뷩뷰뷴뷸븀븃븅브븍븐블븜븝븟비빅빈빌빎빔빕빗빙빚빛빠빡빤"
    "빨빪빰빱빳빴빵빻빼빽뺀뺄뺌뺍뺏뺐뺑뺘뺙뺨뻐뻑뻔뻗뻘뻠뻣뻤뻥뻬뼁뼈뼉뼘뼙뼛뼜뼝뽀뽁뽄뽈뽐뽑뽕뾔뾰"
    "뿅뿌뿍뿐뿔뿜뿟뿡쀼쁑쁘쁜쁠쁨쁩삐삑삔삘삠삡삣삥사삭삯산삳살삵삶삼삽삿샀상샅새색샌샐샘샙샛샜생샤"
    "샥샨샬샴샵샷샹섀섄섈섐섕서석섞섟선섣설섦섧섬섭섯섰성섶세섹센셀셈셉셋셌셍셔셕션셜셤셥셧셨셩셰셴"
    "셸솅소속솎손솔솖솜솝솟송솥솨솩솬솰솽쇄쇈쇌쇔쇗쇘쇠쇤쇨쇰쇱쇳쇼쇽숀숄숌숍숏숑수숙순숟술숨숩숫숭"
    "숯숱숲숴쉈쉐쉑쉔쉘쉠쉥쉬쉭쉰쉴쉼쉽쉿슁슈슉슐슘슛슝스슥슨슬슭슴습슷승시식신싣실싫심십싯싱싶싸싹"
    "싻싼쌀쌈쌉쌌쌍쌓쌔쌕쌘쌜쌤쌥쌨쌩썅써썩썬썰썲썸썹썼썽쎄쎈쎌쏀쏘쏙쏜쏟쏠쏢쏨쏩쏭쏴쏵쏸쐈쐐쐤쐬쐰"
    "쐴쐼쐽쑈쑤쑥쑨쑬쑴쑵쑹쒀쒔쒜쒸쒼쓩쓰쓱쓴쓸쓺쓿씀씁씌씐씔씜씨씩씬씰씸씹씻씽아악안앉않알앍앎앓암"
    "압앗았앙앝앞애액앤앨앰앱앳앴앵야약얀얄얇얌얍얏양얕얗얘얜얠얩어억언얹얻얼얽얾엄업없엇었엉엊엌엎"
    "에엑엔엘엠엡엣엥여역엮연열엶엷염엽엾엿였영옅옆옇예옌옐옘옙옛옜오옥온올옭옮옰옳옴옵옷옹옻와왁완"
    "왈왐왑왓왔왕왜왝왠왬왯왱외왹왼욀욈욉욋욍요욕욘욜욤욥욧용우욱운울욹욺움웁웃웅워웍원월웜웝웠웡웨"
    "웩웬웰웸웹웽위윅윈윌윔윕윗윙유육윤율윰윱윳융윷으윽은을읊음읍읏응읒읓읔읕읖읗의읜읠읨읫이익인일"
    "읽읾잃임입잇있잉잊잎자작잔잖잗잘잚잠잡잣잤장잦재잭잰잴잼잽잿쟀쟁쟈쟉쟌쟎쟐쟘쟝쟤쟨쟬저적전절젊"
    "점접젓정젖제젝젠젤젬젭젯젱져젼졀졈졉졌졍졔조족존졸졺좀좁좃종좆좇좋좌좍좔좝좟좡좨좼좽죄죈죌죔죕"
    "죗죙죠죡죤죵주죽준줄줅줆줌줍줏중줘줬줴쥐쥑쥔쥘쥠쥡쥣쥬쥰쥴쥼즈즉즌즐즘즙즛증지직진짇질짊짐집짓"
    "징짖짙짚짜짝짠짢짤짧짬짭짯짰짱째짹짼쨀쨈쨉쨋쨌쨍쨔쨘쨩쩌쩍쩐쩔쩜쩝쩟쩠쩡쩨쩽쪄쪘쪼쪽쫀쫄쫌쫍쫏"
    "쫑쫓쫘쫙쫠쫬쫴쬈쬐쬔쬘쬠쬡쭁쭈쭉쭌쭐쭘쭙쭝쭤쭸쭹쮜쮸쯔쯤쯧쯩찌찍찐찔찜찝찡찢찧차착찬찮찰참찹찻"
    "찼창찾채책챈챌챔챕챗챘챙챠챤챦챨챰챵처척천철첨첩첫첬청체첵첸첼쳄쳅쳇쳉쳐쳔쳤쳬쳰촁초촉촌촐촘촙"
    "촛총촤촨촬촹최쵠쵤쵬쵭쵯쵱쵸춈추축춘출춤춥춧충춰췄췌췐취췬췰췸췹췻췽츄츈츌츔츙츠측츤츨츰츱츳층"
    "치칙친칟칠칡침칩칫칭카칵칸칼캄캅캇캉캐캑캔캘캠캡캣캤캥캬캭컁커컥컨컫컬컴컵컷컸컹케켁켄켈켐켑켓"
    "켕켜켠켤켬켭켯켰켱켸코콕콘콜콤콥콧콩콰콱콴콸쾀쾅쾌쾡쾨쾰쿄쿠쿡쿤쿨쿰쿱쿳쿵쿼퀀퀄퀑퀘퀭퀴퀵퀸퀼"
    "큄큅큇큉큐큔큘큠크큭큰클큼큽킁키킥킨킬킴킵킷킹타탁탄탈탉탐탑탓탔탕태택탠탤탬탭탯탰탱탸턍터턱턴"
    "털턺텀텁텃텄텅테텍텐텔템텝텟텡텨텬텼톄톈토톡톤톨톰톱톳통톺톼퇀퇘퇴퇸툇툉툐투툭툰툴툼툽툿퉁퉈퉜"
    "퉤튀튁튄튈튐튑튕튜튠튤튬튱트특튼튿틀틂틈틉틋틔틘틜틤틥티틱틴틸팀팁팃팅파팍팎판팔팖팜팝팟팠팡팥"
    "패팩팬팰팸팹팻팼팽퍄퍅퍼퍽펀펄펌펍펏펐펑페펙펜펠펨펩펫펭펴편펼폄폅폈평폐폘폡폣포폭폰폴폼폽폿퐁"
    "퐈퐝푀푄표푠푤푭푯푸푹푼푿풀풂품풉풋풍풔풩퓌퓐퓔퓜퓟퓨퓬퓰퓸퓻퓽프픈플픔픕픗피픽핀필핌핍핏핑하"
    "학한할핥함합핫항해핵핸핼햄햅햇했행햐향허헉헌헐헒험헙헛헝헤헥헨헬헴헵헷헹혀혁현혈혐협혓혔형혜혠"
    "혤혭호혹혼홀홅홈홉홋홍홑화확환활홧황홰홱홴횃횅회획횐횔횝횟횡효횬횰횹횻후훅훈훌훑훔훗훙훠훤훨훰"
    "훵훼훽휀휄휑휘휙휜휠휨휩휫휭휴휵휸휼흄흇흉흐흑흔흖흗흘흙흠흡흣흥흩희흰흴흼흽힁히힉힌힐힘힙힛힝";

// The range ァ-・ ends at the middle dot, so that sign is allowed too. The marks after it lie
// outside the ranges and are listed one by one.
constexpr std::string_view kJapanesePattern = "^([一-龯Ａ-Ｚａ-ｚA-Za-zｧ-ﾝﾞﾟぁ-ゔゞァ-・ヽヾ゛゜ー])*$";
constexpr std::string_view kGermanPattern = "^([a-zA-ZäöüßÄÖÜẞ])*$";
constexpr std::string_view kFrenchPattern = "^([a-zA-ZàâäèéêëîïôœùûüÿçÀÂÄÈÉÊËÎÏÔŒÙÛÜŸÇ])*$";
// Ё and ё lie outside the Unicode ranges А-Я and а-я, so they need their own places.
constexpr std::string_view kRussianPattern = "^([а-яА-ЯЁё])*$";
constexpr std::string_view kSpanishAndPortuguesePattern =
    "^([a-zA-ZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿıŒœŠšŸŽž])*$";
/// Chinese names may use the letters and the unified ideographs that the Japanese rule allows.
constexpr std::string_view kChinesePattern = "^([a-zA-Z一-龯])*$";

/// A pattern of the one form "^([...])*$" or "^[...]*$": any number of characters of one class, the empty name too.
class CharacterClass {
public:
    // Reads what stands between the first "[" and the last "]"; both must be there. From
    // "а-яА-ЯЁё" it makes four ranges: а to я, А to Я, and Ё and ё each as a range of one. There
    // are no escapes: a backslash would count as a character of the class.
    explicit CharacterClass(std::string_view pattern) {
        const std::u32string text = ToCodePoints(pattern);
        const size_t open = text.find(U'['), close = text.rfind(U']');
        const std::u32string_view inside = std::u32string_view(text).substr(open + 1, close - open - 1);
        for (size_t i = 0; i < inside.size(); ++i) {
            // A "-" joins two characters only with one on each side; as the last character it
            // stands for itself. The extra step of 2 and the loop's own step pass all three
            // characters of a range.
            const bool isRange = i + 2 < inside.size() && inside[i + 1] == U'-';
            mRanges.push_back({inside[i], isRange ? inside[i + 2] : inside[i]});
            if (isRange) i += 2;
        }
        // `Has` searches by binary search, which needs the ranges in order of their first
        // character.
        std::ranges::sort(mRanges);
    }

    bool Matches(std::string_view name) const {
        return std::ranges::all_of(ToCodePoints(name), [this](char32_t c) { return Has(c); });
    }

private:
    using Range = std::pair<char32_t, char32_t>;

    // The upper bound pairs `c` with the highest code point, so a range that begins exactly at `c`
    // still counts as a candidate.
    bool Has(char32_t c) const {
        // Ranges may overlap, so every one that begins at or before the character is a candidate.
        const auto end = std::ranges::upper_bound(mRanges, Range{c, U'\U0010FFFF'});
        // The nearest candidate is not enough: with the ranges a-z and m-m, the letter n fails m-m
        // but passes a-z.
        return std::any_of(mRanges.begin(), end, [c](const Range& range) { return c <= range.second; });
    }

    std::vector<Range> mRanges;
};

/// Numbered as `E_LANGUAGE_MODE`, which the game's strings own.
enum Language {
    // Each value is also the number of the language's bit in the mask of `MayBeNickName`, so the
    // order must not change.
    kKorean = 0,
    kEnglish,
    kChinese,
    kJapanese,
    kMinnan,
    kGerman,
    kFrench,
    kRussian,
    kSpanish,
    kPortuguese
};

// A language without an entry in the table, English among them, gets the Korean rule: Latin
// letters and the listed syllables. The reference stays valid after the call, because the classes
// are static.
const CharacterClass& RuleOf(int language) {
    static const CharacterClass korean(Format("^[a-zA-Z{0}]*$", kKsHangul)), japanese(kJapanesePattern),
        german(kGermanPattern), french(kFrenchPattern), russian(kRussianPattern), latin(kSpanishAndPortuguesePattern),
        chinese(kChinesePattern);
    // Holds pointers to the classes above, so those have to be declared first. Two pairs of
    // languages share one class.
    static const std::pair<Language, const CharacterClass*> kRules[] = {
        {kJapanese, &japanese}, {kGerman, &german},    {kFrench, &french},   {kRussian, &russian},
        {kSpanish, &latin},     {kPortuguese, &latin}, {kChinese, &chinese}, {kMinnan, &chinese}};
    for (const auto& [mode, rule] : kRules) {
        if (mode == language) return *rule;
    }
    return korean;
}

}  // namespace

bool IsWrittenIn(std::string_view name, int language) {
    return RuleOf(language).Matches(name);
}

bool MayBeNickName(std::string_view name, uint32_t languages) {
    // Four bytes are the most that one character takes, so a longer name is refused before it is read.
    if (name.empty() || name.size() > kMostNickNameLetters * size_t{4}) return false;
    // Counts characters, not bytes: 12 Korean syllables take 36 bytes and pass, while 13 Latin
    // letters take only 13 bytes and are refused here.
    if (ToCodePoints(name).size() > kMostNickNameLetters) return false;
    for (int language = 0; language < kNickNameLanguages; ++language) {
        // One language must cover the whole name: Latin mixed with Cyrillic fails even with every
        // bit set. A mask of 8 tries only language 3, Japanese. Bits from 10 up are never looked
        // at, and a mask of 0 refuses every name.
        if ((languages >> language & 1) != 0 && IsWrittenIn(name, language)) return true;
    }
    return false;
}

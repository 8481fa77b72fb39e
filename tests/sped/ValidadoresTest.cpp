/*
 * Pins the answers of the SPED validators and of the enum-to-code converters at their edges:
 * blank, punctuated, wrong length, wrong check digit, value outside the enumeration. The validator
 * tests hand literals to free functions and compare a bool; the municipality test also walks
 * TMunicipios entry by entry. The converter tests compare the code that belongs to an enum value
 * and, for a value out of range, either the exception's message or an empty string. The tests
 * share no state, so their order does not matter.
 */
#include "platform/brasil/Municipios.h"
#include "sped/EFDBlocos.h"
#include "sped/TXTUtils.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace qelt::sped;

TEST(Validadores, CnpjAndCpf) {
    // An empty number passes, so a caller that requires one has to test for that itself.
    // Punctuation is ignored and leading zeros count. For 112223330001 the weighted sum 102 leaves
    // 3 modulo 11, giving 8; the second sum, 120, leaves 10, giving 1: hence the ending 81.
    for (const char* v : {"", "11222333000181", "11.222.333/0001-81", "00000000000191"})
        EXPECT_TRUE(CNPJValido(QString::fromLatin1(v))) << v;
    // In order: last digit 2 where 1 is due, 13 digits, 15 digits, one digit repeated, a letter in
    // the last place.
    for (const char* v :
         {"11222333000182", "1122233300018", "112223330001811", "11111111111111", "1122233300018A"})
        EXPECT_FALSE(CNPJValido(QString::fromLatin1(v))) << v;
    for (const char* v : {"", "52998224725", "529.982.247-25", "11144477735"})
        EXPECT_TRUE(CPFValido(QString::fromLatin1(v))) << v;
    // The repeated digits satisfy the check digit arithmetic: for nines the sums 486 and 585 both
    // leave 2 modulo 11, giving 9 twice. They are refused only because the validator rules them
    // out apart from the sums.
    for (const char* v : {"52998224724", "5299822472", "00000000000", "99999999999", "5299822472X"})
        EXPECT_FALSE(CPFValido(QString::fromLatin1(v))) << v;
}

TEST(Validadores, UfAndCep) {
    EXPECT_TRUE(UFValida(QStringLiteral("SP")));
    // Lower case is accepted, but an empty state is refused, unlike an empty CNPJ or CPF.
    EXPECT_TRUE(UFValida(QStringLiteral("to")));
    EXPECT_FALSE(UFValida(QString()));
    EXPECT_FALSE(UFValida(QStringLiteral("XX")));
    EXPECT_FALSE(UFValida(QStringLiteral("S")));

    // Several cases sit where the ranges of two states come close: 73000000 is DF but 72800000 is
    // GO, and 69300000 is RR and not AM, which does take 69400000. An empty CEP fails, and so does
    // a full one with an empty state.
    struct {
        const char* cep;
        const char* uf;
        bool valido;
    } casos[] = {
        {"01310100", "SP", true},  {"01310-100", "SP", true}, {"20040002", "RJ", true},
        {"70040010", "DF", true},  {"73000000", "DF", true},  {"72800000", "GO", true},
        {"69300000", "RR", true},  {"69400000", "AM", true},  {"69900000", "AC", true},
        {"76800000", "RO", true},  {"68900000", "AP", true},  {"90010000", "RS", true},
        {"01310100", "RJ", false}, {"0131010", "SP", false},  {"", "SP", false},
        {"0131010A", "SP", false}, {"69300000", "AM", false}, {"00999999", "SP", false},
        {"88000000", "", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CEPValido(QString::fromLatin1(c.cep), QString::fromLatin1(c.uf)), c.valido)
            << c.cep << " " << c.uf;
}

// Published examples of each state's registration; each with its check digit changed
// must fail (the last digit, but the ninth of a rural producer of SP).
TEST(Validadores, StateRegistrationOfEveryState) {
    // A state may have two formats, so BA, PE, RN, RO and SP appear twice. The position counts the
    // punctuation too: in P-01100424.3/002 position 11 is the 3 after the dot.
    struct {
        const char* uf;
        const char* ie;
        int digito = -1; // position of the check digit to change; -1: the last
    } validas[] = {
        {"AC", "01.004.823/001-12"},  {"AL", "240000048"},        {"AP", "030123459"},
        {"AM", "99.999.999-0"},       {"BA", "123456-63"},        {"BA", "1000003-06"},
        {"CE", "06000001-5"},         {"DF", "07300001001-09"},   {"ES", "999999990"},
        {"GO", "10.987.654-7"},       {"MA", "120000385"},        {"MT", "0013000001-9"},
        {"MS", "280000006"},          {"MG", "062.307.904/0081"}, {"PA", "15-999999-5"},
        {"PB", "06000001-5"},         {"PR", "123.45678-50"},     {"PE", "0321418-40"},
        {"PE", "18.1.001.0000004-9"}, {"PI", "012345679"},        {"RJ", "99.999.99-3"},
        {"RN", "20.040.040-1"},       {"RN", "20.0.040.040-0"},   {"RS", "224/3658792"},
        {"RO", "101.62521-3"},        {"RO", "0000000062521-3"},  {"RR", "24006628-1"},
        {"SC", "251.040.852"},        {"SP", "110.042.490.114"},  {"SP", "P-01100424.3/002", 11},
        {"SE", "27123456-3"},         {"TO", "29010227836"},
    };
    for (const auto& v : validas) {
        const QString ie = QString::fromLatin1(v.ie);
        const QString uf = QString::fromLatin1(v.uf);
        EXPECT_TRUE(IEValida(ie, uf)) << v.uf << " " << v.ie;
        QString errada = ie;
        const qsizetype pos = v.digito >= 0 ? v.digito : errada.size() - 1;
        // Adding 1 modulo 10 always gives another digit (3 becomes 4, 9 becomes 0), so length and
        // punctuation stay as they were and only the check digit is wrong.
        errada[pos] = QChar(u'0' + (errada[pos].digitValue() + 1) % 10);
        EXPECT_FALSE(IEValida(errada, uf)) << v.uf << " " << qPrintable(errada);
    }
    // The word for an exempt company counts as a valid registration; an empty one does not.
    EXPECT_TRUE(IEValida(QStringLiteral("ISENTO"), QStringLiteral("SP")));
    EXPECT_FALSE(IEValida(QString(), QStringLiteral("SP")));
    EXPECT_FALSE(IEValida(QStringLiteral("110042490114"), QStringLiteral("RJ"))); // SP number, other state
    EXPECT_FALSE(IEValida(QStringLiteral("110042490114"), QStringLiteral("XX")));
    EXPECT_FALSE(IEValida(QStringLiteral("ABC"), QStringLiteral("SP")));
}

TEST(Validadores, MunicipalityTable) {
    EXPECT_TRUE(CodMunicipioValido(3550308));
    EXPECT_TRUE(CodMunicipioValido(5300108));
    EXPECT_TRUE(CodMunicipioValido(1400050));
    // The code for abroad, which is not among the table's rows counted below.
    EXPECT_TRUE(CodMunicipioValido(9999999));
    EXPECT_TRUE(CodMunicipioValido(1504752)); // installed in 2013
    EXPECT_FALSE(CodMunicipioValido(1504753));
    EXPECT_FALSE(CodMunicipioValido(0));
    // São Paulo's 3550308 with its last digit raised by one.
    EXPECT_FALSE(CodMunicipioValido(3550309));

    // 5,570 municipalities, each accepted, no repeats, counted by state.
    const qelt::br::TMunicipios tabela;
    // This set holds distinct codes while the map counts rows. Both have to reach 5570, so a
    // repeated code would leave the set short.
    QSet<QString> vistos;
    QMap<QString, int> porUF;
    for (int i = 0; i < tabela.Count(); ++i) {
        const QString s = QString::number(tabela.Items(i).Codigo);
        EXPECT_EQ(s.size(), 7);
        EXPECT_TRUE(CodMunicipioValido(tabela.Items(i).Codigo)) << s.toStdString();
        vistos.insert(s);
        // The first two digits are the state's code: 3550308 counts under 35. A key seen for the
        // first time starts at 0.
        ++porUF[s.left(2)];
    }
    ++porUF[QStringLiteral("99")]; // abroad, accepted above
    EXPECT_EQ(vistos.size(), 5570);
    // The counts add up to 5571: the 5570 municipalities and the one entry for abroad.
    const QMap<QString, int> esperado{
        {"11", 52},  {"12", 22},  {"13", 62},  {"14", 15},  {"15", 144}, {"16", 16},  {"17", 139},
        {"21", 217}, {"22", 224}, {"23", 184}, {"24", 167}, {"25", 223}, {"26", 185}, {"27", 102},
        {"28", 75},  {"29", 417}, {"31", 853}, {"32", 78},  {"33", 92},  {"35", 645}, {"41", 399},
        {"42", 295}, {"43", 497}, {"50", 79},  {"51", 141}, {"52", 246}, {"53", 1},   {"99", 1}};
    EXPECT_EQ(porUF, esperado);
}

TEST(Validadores, GenreConsumptionClassAndZeroFill) {
    EXPECT_TRUE(CodGeneroValido(QStringLiteral("07")));
    EXPECT_TRUE(CodGeneroValido(QStringLiteral("99")));
    EXPECT_FALSE(CodGeneroValido(QStringLiteral("7")));
    EXPECT_FALSE(CodGeneroValido(QStringLiteral("100")));
    EXPECT_FALSE(CodGeneroValido(QStringLiteral("0A")));

    // The answer depends on the pair: 29 is accepted with 80 and refused with 08, while 28 is
    // accepted with 08.
    EXPECT_TRUE(CodConsValido(QStringLiteral("29"), QStringLiteral("80")));
    EXPECT_FALSE(CodConsValido(QStringLiteral("06"), QStringLiteral("80")));
    EXPECT_TRUE(CodConsValido(QStringLiteral("28"), QStringLiteral("08")));
    EXPECT_FALSE(CodConsValido(QStringLiteral("29"), QStringLiteral("08")));
    EXPECT_TRUE(CodConsValido(QStringLiteral("55"), QString()));

    // Zeros are added up to the width, but a longer text is never cut.
    EXPECT_EQ(PreencheZeros(QStringLiteral("123"), 2), "123");
    EXPECT_EQ(PreencheZeros(QStringLiteral("7"), 2), "07");
}

TEST(ConversoesEFD, CodesOfTheEnumerations) {
    EXPECT_EQ(EfdCodVerToStr(vlVersao100), "001");
    // The code cannot be read off the name: version 117 is 018 and 118 is 019.
    EXPECT_EQ(EfdCodVerToStr(vlVersao117), "018");
    EXPECT_EQ(EfdCodVerToStr(vlVersao118), "019");
    EXPECT_EQ(EfdIndPerfilToStr(pfPerfilC), "C");
    EXPECT_EQ(EfdIndPerfilToStr(pfNenhum), "");
    EXPECT_EQ(EfdCodSitToStr(sdRegimeEspecNEsp), "08");
    EXPECT_EQ(EfdCodSitToStr(sdRegular), "00");
    EXPECT_EQ(EfdGrupoTensaoToStr(gtNenhum), "");
    EXPECT_EQ(EfdGrupoTensaoToStr(gtB4b), "14");
    EXPECT_EQ(EfdMovimentoBensToStr(mbcOT), "OT");
    // This converter takes a plain int; 0 and 7 have no code and give an empty text.
    EXPECT_EQ(EfdCodMotResToStr(0), "");
    EXPECT_EQ(EfdCodMotResToStr(6), "6");
    EXPECT_EQ(EfdCodMotResToStr(9), "9");
    EXPECT_EQ(EfdCodMotResToStr(7), "");
    EXPECT_EQ(EfdIndicadorDeducaoToStr(tidOutros), "9");
    EXPECT_EQ(EfdIndicadorProcessoToStr(tipJusticaEstadual), "2");
    EXPECT_EQ(EfdIndicadorObrigacaoToStr(tioISSUniprofissionais), "2");
    EXPECT_EQ(EfdTpLigacaoToInt(tlTrifasico), 3);
    EXPECT_EQ(EfdFinalidadeEmissaoToStr(fedcNaoDefinida), "");
    EXPECT_EQ(EfdFinalidadeEmissaoToStr(fedcNormalComAjuste), "3");
    EXPECT_EQ(EfdIndicadorDestinatarioToInt(iedaNaoContribuinte), 9);
    EXPECT_EQ(EfdIndicadorDestinatarioToInt(iedaContribuinteIsentoInscricaoCadastroICMS), 2);
    EXPECT_EQ(EfdFinEmissaoFaturaToStr(ffcSubstituicao), "3");
    EXPECT_EQ(EfdFinEmissaoFaturaToStr(ffcAjuste), "4");
    EXPECT_EQ(EfdTipoFaturamentoToStr(tfdeCofaturamento), "2");
    EXPECT_EQ(EfdTipoOperacaoSTToStr(toRecusadeRecebimento), "2");
    EXPECT_EQ(EfdIndOperToStr(tpSaidaPrestacao), "1");
    EXPECT_EQ(EfdFormaPagtoToStr(fpgPosPago), "1");
    EXPECT_EQ(EfdTipoItemToStr(tiOutras), "99");
    EXPECT_EQ(EfdTipoItemToStr(tiOutrosInsumos), "10");
}

TEST(ConversoesEFD, OutOfRangeValuesRaiseWhereGuarded) {
    // Gives the exception's message, or a null string when nothing was thrown, so a missing
    // exception shows up as a failed comparison. An exception of another type goes on to the test
    // runner.
    auto mensagem = [](auto fn) {
        try {
            fn();
        } catch (const EVizeSPEDFiscalException& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(mensagem([] {
                  EfdFinalidadeEmissaoToStr(static_cast<TVizeFinalidadeEmissaoDocumentoEletronico>(4));
              }),
              "TVizeFinalidadeEmissaoDocumentoEletronico com valor inválido.");
    EXPECT_EQ(
        mensagem([] { EfdIndicadorDestinatarioToInt(static_cast<TVizeIndicadorDestinatarioAcessante>(3)); }),
        "TVizeIndicadorDestinatarioAcessante com valor inválido.");
    // This message ends without a full stop, unlike the two above; the comparison is exact.
    EXPECT_EQ(mensagem([] { EfdFinEmissaoFaturaToStr(static_cast<TVizeFinEmissaoFaturaEletronica>(9)); }),
              "TVizeFinEmissaoFaturaEletronica com valor inválido");
    // This converter does not throw: an unknown value becomes an empty field.
    EXPECT_EQ(EfdMovimentoBensToStr(static_cast<TVizeMovimentoBens>(20)), "");
}

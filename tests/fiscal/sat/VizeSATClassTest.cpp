/*
 * Checks, with no device or driver library at hand, the parts of the SAT component that work on
 * their own: the splitting of an answer into session, codes and messages, the conversion of status
 * texts, the settings that change one another, the folder names, and the refusals while no usable
 * model is chosen. The tests of the component build a new TVizeSAT, set it through Config and
 * ConfigArquivos, and read the outcome back. Expected errors are caught as EVizeSATErro and
 * compared by text, so the wording of a message is held fixed too.
 */
#include "fiscal/sat/VizeSAT.h"

#include <QDate>
#include <QDir>
#include <gtest/gtest.h>

namespace qelt::fiscal::sat {

namespace {

// One answer text with the values expected from it. campos is the size of RetornoLst, and it
// decides how the text is read: the rows with five pieces or fewer keep the whole text as
// mensagem.
struct CasoResposta {
    const char* texto;
    int sessao, retorno, erro;
    const char* mensagem;
    int codSefaz;
    const char* mensagemSefaz;
    int campos;
};

} // namespace

TEST(VizeSATResposta, FieldsFollowTheAnswerLayouts) {
    const CasoResposta casos[] = {
        // alert code in field 3: the messages move one field on
        {"123|6000|0000|Emitido com sucesso|0||mais", 123, 6000, 0, "Emitido com sucesso", 0, "", 7},
        {"123|06001|1234|Código de ativação inválido|5|Rejeitado|x", 123, 6001, 1234,
         "Código de ativação inválido", 5, "Rejeitado", 7},
        // a sentence in field 3 is the message; the tax authority's code and text follow it
        {"77|08000|SAT em operação|12|Aviso SEFAZ|", 77, 8000, 0, "SAT em operação", 12, "Aviso SEFAZ", 6},
        // five fields, as a device query answers: still too few, the whole text is the message
        {"77|08000|SAT em operação||", 77, 8000, 0, "77|08000|SAT em operação||", 0, "", 5},
        // a plain error text of the library: no session, the whole text is the message
        {"Erro ao abrir a porta", 0, 0, 0, "Erro ao abrir a porta", 0, "", 1},
        // three fields: too few for the messages
        {"5|1999|Erro desconhecido", 5, 1999, 0, "5|1999|Erro desconhecido", 0, "", 3},
        {"abc|xyz|||", 0, 0, 0, "abc|xyz|||", 0, "", 5},
        {"", 0, 0, 0, "", 0, "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        TVizeSATResposta r;
        // Row two traced: the text splits into seven pieces, piece three is the number 1234 and
        // becomes the error code, so the message comes from piece four and the authority's 5 and
        // Rejeitado from pieces five and six. Codes that are no numbers, as in abc|xyz, become 0
        // and raise nothing.
        r.SetRetornoStr(QString::fromUtf8(c.texto));
        EXPECT_EQ(r.numeroSessao(), c.sessao);
        EXPECT_EQ(r.codigoDeRetorno(), c.retorno);
        EXPECT_EQ(r.codigoDeErro(), c.erro);
        EXPECT_EQ(r.mensagemRetorno(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.codigoSEFAZ(), c.codSefaz);
        EXPECT_EQ(r.mensagemSEFAZ(), QString::fromUtf8(c.mensagemSefaz));
        // The empty text must give an empty list, not a list with one empty piece.
        EXPECT_EQ(r.RetornoLst().size(), c.campos);
        EXPECT_EQ(r.RetornoStr(), QString::fromUtf8(c.texto));
    }
}

TEST(VizeSATStatus, ConversionsOfTheStatusTexts) {
    bool ok = true;
    EXPECT_EQ(TVizeSATStatus::StrToStatusLan(ok, QStringLiteral("conectado")), lanCONECTADO);
    // A text that matches no known state reads as not connected and still leaves ok true, unlike
    // the battery level below.
    EXPECT_EQ(TVizeSATStatus::StrToStatusLan(ok, QStringLiteral("CONECATDO")), lanNAO_CONECTADO);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TVizeSATStatus::StrToNivelBateria(ok, QStringLiteral("BAIXO")), batBAIXO);
    EXPECT_TRUE(ok);
    // An unknown level returns batALTO, which looks like a real reading; only ok tells the two
    // apart.
    EXPECT_EQ(TVizeSATStatus::StrToNivelBateria(ok, QStringLiteral("VAZIO")), batALTO);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(TVizeSATStatus::StrToEstadoOperacao(ok, QStringLiteral("BLOQUEIO_AUTONOMO")),
              opBLOQUEIO_AUTONOMO);
    EXPECT_EQ(TVizeSATStatus::EstadoOperacaoToStr(opBLOQUEIO_DESATIVACAO),
              QStringLiteral("BLOQUEIO_DESATIVACAO"));
    EXPECT_EQ(TVizeSATStatus::NivelBateriaToStr(batMEDIO), QStringLiteral("MEDIO"));
    EXPECT_EQ(TVizeSATStatus::StatusLanToStr(lanNAO_CONECTADO), QStringLiteral("NAO_CONECTADO"));
    EXPECT_EQ(TVizeSATStatus::StatusLanToStr(static_cast<TVizeSATStatusLan>(9)), QString());
}

TEST(VizeSATConfig, CodePageAndFolderSwitchesHoldTogether) {
    TVizeSAT sat;
    sat.Config.PaginaDeCodigo = 1252;
    // Switching UTF-8 off leaves another code page alone, so 1252 stays. Once true has written
    // 65001, switching off gives 0; the earlier 1252 is not remembered.
    sat.Config.SetEhUTF8(false);
    EXPECT_EQ(sat.Config.PaginaDeCodigo, 1252);
    sat.Config.SetEhUTF8(true);
    EXPECT_EQ(sat.Config.PaginaDeCodigo, 65001);
    EXPECT_TRUE(sat.Config.EhUTF8());
    sat.Config.SetEhUTF8(false);
    EXPECT_EQ(sat.Config.PaginaDeCodigo, 0);

    auto& a = sat.ConfigArquivos;
    EXPECT_EQ(a.PrefixoArqCFe, QStringLiteral("AD"));
    EXPECT_EQ(a.PrefixoArqCFeCanc, QStringLiteral("ADC"));
    // Day folders need month folders: turning the day on turns the month on, and turning the month
    // off takes the day with it.
    a.SetSepararPorDia(true);
    EXPECT_TRUE(a.SepararPorMes());
    a.SetSepararPorMes(false);
    EXPECT_FALSE(a.SepararPorDia());
    // The setter strips outer blanks and closing separators of both kinds.
    a.SetPastaEnvio(QStringLiteral("  /tmp/sat/envio//\\ "));
    EXPECT_EQ(a.PastaEnvio(), QStringLiteral("/tmp/sat/envio"));
    TVizeSAT outro;
    EXPECT_TRUE(outro.ConfigArquivos.PastaCFeCancelamento().endsWith(QStringLiteral("/Cancelamentos")));
}

TEST(VizeSATConfig, CalcPathBuildsTheSubfolders) {
    TVizeSAT sat;
    auto& a = sat.ConfigArquivos;
    a.SetPastaCFeVenda(QStringLiteral("/v"));
    a.SetSepararPorMes(true);
    // An empty folder falls back to the sales folder and an empty date to today. Without year
    // folders the month folder carries the year too, as yyyyMM.
    EXPECT_EQ(a.CalcPath({}, {}, {}), QStringLiteral("/v/") +
                                          QDate::currentDate().toString(QStringLiteral("yyyyMM")) +
                                          QLatin1Char('/'));

    const QDateTime data(QDate(2024, 1, 5), QTime(10, 0));
    sat.Config.emit_CNPJ = QStringLiteral("61.478.004/0001-74");
    a.SepararPorCNPJ = true;
    a.SepararPorModelo = true;
    a.SepararPorAno = true;
    a.SetSepararPorDia(true);
    // The CNPJ is cut to its digits, as its slash would otherwise open another folder. With year
    // folders on, the month shrinks to 01.
    EXPECT_EQ(a.CalcPath(QStringLiteral("/e"), {}, data),
              QStringLiteral("/e/61478004000174/CFe/2024/01/05/"));
    // A CNPJ passed in wins over the configured one.
    EXPECT_EQ(a.CalcPath(QStringLiteral("/e"), QStringLiteral("11.222.333/0001-81"), data),
              QStringLiteral("/e/11222333000181/CFe/2024/01/05/"));

    QString cnpjVisto;
    // The handler edits the path in place, and the closing slash is set after whatever it added.
    sat.OnCalcPath = [&](QString& p, const QString& cnpj, const QDateTime&) {
        cnpjVisto = cnpj;
        p += QStringLiteral("/extra");
    };
    a.SepararPorModelo = false;
    a.SepararPorAno = false;
    // This also clears the day switch set above, so no date folder is left in the expected path.
    a.SetSepararPorMes(false);
    EXPECT_EQ(a.CalcPath(QStringLiteral("/e"), {}, data), QStringLiteral("/e/61478004000174/extra/"));
    EXPECT_EQ(cnpjVisto, QStringLiteral("61478004000174"));
}

TEST(VizeSATClass, ModelWithoutDriverRefusesEverything) {
    TVizeSAT sat;
    EXPECT_EQ(sat.ModeloStr(), QStringLiteral("Não Definido"));
    try {
        sat.Inicializar();
        // FAIL() returns from the test, so a call that raises nothing ends it here.
        FAIL();
    } catch (const EVizeSATErro& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Modelo de SAT não definido"));
    }
    EXPECT_FALSE(sat.Inicializado());
    try {
        sat.SAT().ConsultarSAT();
        FAIL();
    } catch (const EVizeSATErro& e) {
        EXPECT_TRUE(
            e.Message().startsWith(QStringLiteral("Procedure: ConsultarSAT \r\n não implementada para o SAT: "
                                                  "Não Definido\r\n\r\n")))
            << e.Message().toStdString();
    }
    EXPECT_THROW(sat.SAT().LoadDLLFunctions(), EVizeSATErro);
    EXPECT_THROW(TVizeSATClass(nullptr), EVizeSATErro);
    try {
        // This model is refused until an integrator is linked, so callers must use SetIntegrador
        // first.
        sat.SetModelo(mfe_Integrador_XML);
        FAIL();
    } catch (const EVizeSATErro& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Componente VIZeIntegrador não atribuido a VIZeSAT"));
    }
    sat.SetModelo(satDinamico_stdcall);
    EXPECT_EQ(sat.ModeloStr(), QStringLiteral("Emulador_SAT_Dinamico"));
    sat.SetModelo(satDinamico_cdecl);
    EXPECT_EQ(sat.ModeloStr(), QStringLiteral("Emulador_SAT_Dinamico_cdecl"));
}

TEST(VizeSATClass, LibraryNameTakesThePlatformFileNameAfterAFolder) {
    TVizeSAT sat;
    sat.SetNomeDLL(QStringLiteral("  /opt/sat/ "));
    EXPECT_EQ(sat.NomeDLL(), QStringLiteral("/opt/sat/libsat.so"));
    // An existing folder is recognised even without a closing slash.
    sat.SetNomeDLL(QDir::tempPath());
    EXPECT_EQ(sat.NomeDLL(), QDir::tempPath() + QStringLiteral("/libsat.so"));
    // A bare file name is kept, which leaves the search to the system's loader.
    sat.SetNomeDLL(QStringLiteral("libfabricante.so"));
    EXPECT_EQ(sat.NomeDLL(), QStringLiteral("libfabricante.so"));
}

} // namespace qelt::fiscal::sat

// The CT-e data module configures its component from the company's settings row.
#include "TransporteFixture.h"

#include "transport/screens/DmCTe.h"

#include <QDir>
#include <QTemporaryDir>

using namespace qelt;
using namespace qelt::fiscal::cte;

namespace {

using DmCTe = TransporteFixture;

// Writes one settings row after another and checks what ConfiguraCTe makes of each in the
// component: version, model, folders, state and environment. A second test deletes the row and
// expects the refusal with its exact text.
TEST_F(DmCTe, TakesVersionModelAndFoldersFromTheSettingsRow) {
    QTemporaryDir pasta;
    // Values outside the known ones have a fallback: version 7 and a null version both give ve400,
    // and an empty model gives moCTe. The CT-e OS is accepted both as "1" and as "CTE OS".
    const struct {
        QVariant versao;
        const char* modelo;
        TVersaoCTe versaoEsperada;
        TModeloCTe modeloEsperado;
        int codigo;
        const char* literal;
    } casos[] = {
        {0, "0", ve200, moCTe, 57, "CTe"},         {1, "1", ve300, moCTeOS, 67, "CTeOS"},
        {2, "0", ve400, moCTe, 57, "CTe"},         {7, "CTE OS", ve400, moCTeOS, 67, "CTeOS"},
        {QVariant(), "", ve400, moCTe, 57, "CTe"},
    };
    // One module serves all the cases, so each call has to overwrite what the last one set: after
    // "CTE OS", the empty model must bring back moCTe and 57.
    transport::TdmCTe modulo;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.versao.toString().toStdString() + "/" + c.modelo);
        Parametros("VERSAO_CTE, MODELO_CTE, PATH_ENVIADAS_CTE, PATH_INU_CTE, PATH_EVENTO_CTE, UF, AMBIENTE",
                   {{"VERSAO_CTE", c.versao},
                    {"MODELO_CTE", c.modelo},
                    {"PATH_ENVIADAS_CTE", pasta.filePath("enviadas")},
                    {"PATH_INU_CTE", pasta.filePath("inu")},
                    {"PATH_EVENTO_CTE", pasta.filePath("eventos")},
                    {"UF", "PA"},
                    {"AMBIENTE", 1}});
        modulo.ConfiguraCTe();
        TConfiguracoesCTe& cfg = modulo.VIZeCTe.Configuracoes();
        EXPECT_EQ(cfg.Geral().VersaoDF(), c.versaoEsperada);
        EXPECT_EQ(cfg.Geral().ModeloDF(), c.modeloEsperado);
        EXPECT_EQ(cfg.Geral().ModeloDFCodigo(), c.codigo);
        EXPECT_EQ(cfg.Arquivos().PathCTe, pasta.filePath("enviadas"));
        EXPECT_EQ(cfg.Arquivos().PathInu, pasta.filePath("inu"));
        EXPECT_EQ(cfg.Arquivos().PathEvento, pasta.filePath("eventos"));
        EXPECT_EQ(cfg.WebServices().UF(), "PA");
        EXPECT_EQ(cfg.WebServices().Ambiente, fiscal::taHomologacao);
        // the save folder is the component's CT-e folder: by month, with the model's literal
        const QString salvar = QDir::fromNativeSeparators(cfg.Arquivos().PathSalvar());
        const QString mes = QDate::currentDate().toString("yyyyMM");
        EXPECT_EQ(salvar.toStdString(),
                  (pasta.filePath("enviadas") + "/" + mes + "/" + c.literal + "/").toStdString());
        // The test itself never creates this folder, so asking for the path must have made it.
        EXPECT_TRUE(QDir(salvar).exists());
    }
}

TEST_F(DmCTe, ASettingsRowIsRequired) {
    Exec("DELETE FROM VENDAS_PARAMETROS");
    transport::TdmCTe modulo;
    try {
        modulo.ConfiguraCTe();
        // Reached only if nothing was thrown; the catch then checks the text, which EXPECT_THROW
        // would not.
        FAIL() << "configured without a settings row";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Configure os parâmetros para emissão do CTe!"));
    }
}

} // namespace

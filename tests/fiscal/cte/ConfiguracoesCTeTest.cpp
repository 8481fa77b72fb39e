/*
 * Tests the CT-e settings: defaults, storage in an ini file, copying, and the folders worked out
 * for documents, voidings and events. TComponenteCTeTeste plays the owning component, which the
 * folder code asks for the name of the document kind. Files and folders are made in a
 * QTemporaryDir, which removes them when the test ends.
 */
#include "fiscal/cte/ConfiguracoesCTe.h"
#include "fiscal/core/certificados/DFeSSL.h"
#include "platform/ini/IniFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;

namespace {

// The component's side of the settings: its kind's name follows the configured model.
class TComponenteCTeTeste : public IDFeComponente {
public:
    // conf receives its owner while that owner is still being built. ssl is declared before conf,
    // so it already exists by then.
    TComponenteCTeTeste() : conf(this) {}
    TDFeSSL& SSL() override { return ssl; }
    // Reads the model at the time of the call, so a change through SetModeloDF changes the folder
    // name at once.
    QString GetNomeModeloDFe() override { return ModeloCTeToPrefixo(conf.Geral().ModeloDF()); }
    TDFeSSL ssl;
    TConfiguracoesCTe conf;
};

} // namespace

TEST(ConfiguracoesCTe, DefaultsAndModelCode) {
    TConfiguracoesCTe conf;
    EXPECT_EQ(conf.SessaoIni, QStringLiteral("CTe"));
    EXPECT_EQ(conf.WebServices().ResourceName, QStringLiteral("VIZeCTeServicos"));
    TGeralConfCTe& g = conf.Geral();
    EXPECT_EQ(g.ModeloDF(), moCTe);
    EXPECT_EQ(g.ModeloDFCodigo(), 57);
    EXPECT_EQ(g.VersaoDF(), ve400);
    g.SetModeloDF(moCTeOS);
    EXPECT_EQ(g.ModeloDFCodigo(), 67);
    g.SetModeloDF(moGTVe);
    EXPECT_EQ(g.ModeloDFCodigo(), 64);
    // Shares code 57 with moCTe, so the code alone cannot tell the two apart.
    g.SetModeloDF(moCTeSimp);
    EXPECT_EQ(g.ModeloDFCodigo(), 57);

    const TArquivosConfCTe& a = conf.Arquivos();
    EXPECT_FALSE(a.EmissaoPathCTe || a.SalvarEvento || a.SalvarApenasCTeProcessados ||
                 a.NormatizarMunicipios);
    EXPECT_TRUE(a.PathCTe.isEmpty() && a.PathInu.isEmpty() && a.PathEvento.isEmpty() &&
                a.PathArquivoMunicipios.isEmpty());
}

// The values written differ from the defaults checked above, so finding them in a new object
// proves that they came from the file.
TEST(ConfiguracoesCTe, IniRoundTripInSectionCTe) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("cte.ini"));
    {
        TConfiguracoesCTe conf;
        conf.Geral().SetModeloDF(moCTeSimp);
        conf.Geral().SetVersaoDF(ve300);
        conf.Geral().IdentarXML = true;
        TArquivosConfCTe& a = conf.Arquivos();
        a.EmissaoPathCTe = a.SalvarEvento = a.SalvarApenasCTeProcessados = a.NormatizarMunicipios = true;
        a.PathCTe = QStringLiteral("/dados/cte");
        a.PathInu = QStringLiteral("/dados/inu");
        a.PathEvento = QStringLiteral("/dados/evento");
        a.PathArquivoMunicipios = QStringLiteral("/dados/municipios.tsv");
        qelt::platform::TIniFile ini(arquivo);
        conf.GravarIni(ini);
        // Writes to disk; the second TIniFile below opens the same path and sees only what was
        // saved.
        ini.UpdateFile();
        // The keys and the stored forms the screens and older files share.
        EXPECT_EQ(ini.ReadInteger("CTe", "ModeloDF", -1), 3);
        // The file holds positions in the enumeration, not codes: 1 is ve300, and the 3 above is
        // moCTeSimp, which the code 57 would not identify.
        EXPECT_EQ(ini.ReadInteger("CTe", "VersaoDF", -1), 1);
        EXPECT_TRUE(ini.ReadBool("CTe", "SalvarApenasCTeProcessados", false));
        EXPECT_EQ(ini.ReadString("CTe", "PathEvento", {}), QStringLiteral("/dados/evento"));
        EXPECT_TRUE(ini.ReadBool("CTe", "IdentarXML", false)); // the core's keys, same section
    }
    TConfiguracoesCTe lida;
    qelt::platform::TIniFile ini(arquivo);
    lida.LerIni(ini);
    EXPECT_EQ(lida.Geral().ModeloDF(), moCTeSimp);
    EXPECT_EQ(lida.Geral().ModeloDFCodigo(), 57);
    EXPECT_EQ(lida.Geral().VersaoDF(), ve300);
    EXPECT_TRUE(lida.Geral().IdentarXML);
    const TArquivosConfCTe& a = lida.Arquivos();
    EXPECT_TRUE(a.EmissaoPathCTe && a.SalvarEvento && a.SalvarApenasCTeProcessados && a.NormatizarMunicipios);
    EXPECT_EQ(a.PathCTe, QStringLiteral("/dados/cte"));
    EXPECT_EQ(a.PathInu, QStringLiteral("/dados/inu"));
    EXPECT_EQ(a.PathArquivoMunicipios, QStringLiteral("/dados/municipios.tsv"));

    // Assign copies the CT-e parts too, the model through its setter.
    TConfiguracoesCTe copia;
    copia.Assign(lida);
    EXPECT_EQ(copia.Geral().ModeloDF(), moCTeSimp);
    EXPECT_EQ(copia.Geral().VersaoDF(), ve300);
    EXPECT_EQ(copia.Arquivos().PathEvento, QStringLiteral("/dados/evento"));
    EXPECT_TRUE(copia.Arquivos().SalvarApenasCTeProcessados);

    // A stored position outside the enumerations keeps the value held.
    {
        qelt::platform::TIniFile ruim(arquivo);
        // The last model is at position 3, so 9 lies past the end, and -1 lies before the start.
        ruim.WriteInteger("CTe", "ModeloDF", 9);
        ruim.WriteInteger("CTe", "VersaoDF", -1);
        ruim.UpdateFile();
    }
    qelt::platform::TIniFile ruim(arquivo);
    // copia holds moCTeSimp and ve300, not the defaults, so the checks can tell a kept value from
    // a reset one.
    copia.LerIni(ruim);
    EXPECT_EQ(copia.Geral().ModeloDF(), moCTeSimp);
    EXPECT_EQ(copia.Geral().VersaoDF(), ve300);
}

TEST(ConfiguracoesCTe, FoldersOfDocumentsVoidingsAndEvents) {
    QTemporaryDir dir;
    TComponenteCTeTeste comp;
    TArquivosConfCTe& a = comp.conf.Arquivos();
    a.SepararPorCNPJ = true;
    a.SetSepararPorMes(true);
    a.AdicionarLiteral = true;
    a.PathCTe = dir.filePath(QStringLiteral("cte"));
    a.PathInu = dir.filePath(QStringLiteral("inu"));
    a.PathEvento = dir.filePath(QStringLiteral("evento"));
    const QDateTime marco(QDate(2025, 3, 14), QTime(10, 0));
    // Punctuated here, while the folder names contain only the digits.
    const QString cnpj = QStringLiteral("11.222.333/0001-81");

    // modelo is the document's model and configurado the one in the settings; fim is the expected
    // end of the path.
    struct Caso {
        int modelo;
        TModeloCTe configurado;
        const char* fim;
    };
    // The document's model wins over the configured one: 57 under moCTeOS gives CTe. With 0 the
    // configured kind decides, which is how CTeSimp is reached. Model 55 is no CT-e kind, so no
    // literal is added.
    const Caso casos[] = {
        {57, moCTeOS, "/11222333000181/202503/CTe"},      {64, moCTe, "/11222333000181/202503/GTVe"},
        {67, moCTe, "/11222333000181/202503/CTeOS"},      {0, moCTeOS, "/11222333000181/202503/CTeOS"},
        {0, moCTeSimp, "/11222333000181/202503/CTeSimp"}, {55, moCTe, "/11222333000181/202503"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        comp.conf.Geral().SetModeloDF(c.configurado);
        const QString pasta = a.GetPathCTe(marco, cnpj, {}, c.modelo);
        EXPECT_EQ(pasta, a.PathCTe + QLatin1String(c.fim));
        // Asking for the path also creates the folder.
        EXPECT_TRUE(QDir(pasta).exists());
    }

    const QString inu = a.GetPathInu(marco, cnpj);
    EXPECT_EQ(inu, a.PathInu + QStringLiteral("/11222333000181/202503/Inu"));
    EXPECT_TRUE(QDir(inu).exists());

    // Events get two levels, the literal Evento and then the name of the event.
    const QString evento = a.GetPathEvento(teCancelamento, cnpj, {}, marco);
    EXPECT_EQ(evento, a.PathEvento + QStringLiteral("/11222333000181/202503/Evento/Cancelamento"));
    EXPECT_TRUE(QDir(evento).exists());
    // Without the literal the event's own name goes, but Evento stays.
    a.AdicionarLiteral = false;
    EXPECT_EQ(a.GetPathEvento(teCCe, cnpj, {}, marco),
              a.PathEvento + QStringLiteral("/11222333000181/202503/Evento"));
}

// With no owner to ask for the kind's name, the folder is CTe even though moGTVe is configured.
TEST(ConfiguracoesCTe, WithoutOwnerTheKindIsCTe) {
    QTemporaryDir dir;
    TConfiguracoesCTe conf;
    conf.Geral().SetModeloDF(moGTVe);
    conf.Arquivos().AdicionarLiteral = true;
    conf.Arquivos().PathCTe = dir.filePath(QStringLiteral("x"));
    EXPECT_EQ(conf.Arquivos().GetPathCTe(), dir.filePath(QStringLiteral("x/CTe")));
}

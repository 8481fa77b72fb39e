// A CT-e and a CT-e OS filled from the registers, written and signed by the data module's
// component configured from the settings row, valid under the published 4.00 schemas.
#include "TransporteFixture.h"

#include "dados/SessaoDados.h"
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/cte/ws/Conhecimentos.h"
#include "fiscal/cte/xml/DocumentosCTe.h"
#include "support/Paths.h"
#include "transport/CadastrosTransporte.h"
#include "transport/screens/DmCTe.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace qelt;
using namespace qelt::fiscal::cte;

namespace {

// Carries register rows through to a signed document and holds the XML to the schemas and to the
// exact tags expected. SetUp leaves a certificate file, a settings row, three parties and a
// vehicle in place. The two document tests then let ConfiguraCTe read the settings, fill a sample
// document whole, and overwrite its parties or vehicle from the registers. Signing comes last, so
// that the signature covers the registered values. The remaining test calls the fillers alone,
// with a code that no table holds.
class CTeEsquemas : public TransporteFixture {
protected:
    void SetUp() override {
        TransporteFixture::SetUp();
        teste::FusoDosEstados();
        const QString pfx = pasta.filePath("empresa.pfx");
        // The settings row below names this file and gives the same kSenha as its password, so the
        // two change together.
        test::GravarArquivo(
            pfx, fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
        // path() drops the file name and its last separator, so the slash is put back to give a
        // folder.
        const QString esquemas = QFileInfo(test::InstalledSchema("PL_CTe_400/cte_v4.00.xsd")).path() + "/";
        // VERSAO_CTE 2 with MODELO_CTE "0" selects a 4.00 CT-e, and AMBIENTE 1 is homologation,
        // which decides the names the writer puts out.
        Parametros(
            "VERSAO_CTE, MODELO_CTE, PATH_ENVIADAS_CTE, PATH_SCHEMA_CTE, UF, AMBIENTE, CRYPTLIB, HTTPLIB, "
            "XMLSIGN, SENHACERTIFICADO, CAMINHO_CERTIFICADO",
            {{"VERSAO_CTE", 2},
             {"MODELO_CTE", "0"},
             {"PATH_ENVIADAS_CTE", pasta.filePath("cte")},
             {"PATH_SCHEMA_CTE", esquemas},
             {"UF", "SP"},
             {"AMBIENTE", 1},
             {"CRYPTLIB", "1"},
             {"HTTPLIB", "3"},
             {"XMLSIGN", "4"},
             {"SENHACERTIFICADO", QString::fromLatin1(fiscal::teste::kSenha)},
             {"CAMINHO_CERTIFICADO", pfx}});
        // the registers' rows: sender and recipient in SP and RJ, a taker abroad-free in MG
        const char* const partes[] = {"CTE_REMETENTE", "CTE_DESTINATARIO", "CTE_TOMADOR"};
        // Follows the order of the array: sender 1, recipient 2, taker 3. Each code exists in one
        // party table only, so a filler reading the wrong table finds no row.
        int codigo = 0;
        for (const char* tabela : partes) {
            ++codigo;
            // A table name cannot be a bound parameter, so it goes in by arg() while the values
            // are bound.
            Exec(
                QString(
                    "INSERT INTO %1 (CODIGO, EMPRESA, CNPJ, IE, NOME, FONE, EMAIL, ENDERECO, NUMERO, BAIRRO, "
                    "COD_CIDADE, CIDADE, CEP, UF, COD_PAIS, PAIS) VALUES (:C, 1, :D, :IE, :N, '91333344', "
                    "'parte@example.com', 'RUA DO PORTO', '12', 'CENTRO', :M, :X, '01310100', :UF, 1058, "
                    "'BRASIL')")
                    .arg(tabela),
                {{"C", codigo},
                 {"D", codigo == 2 ? "52998224725" : "11222333000181"},
                 {"IE", codigo == 2 ? "" : "ISENTO"},
                 {"N", QString("PARTE REGISTRADA %1").arg(codigo)},
                 {"M", codigo == 2 ? 3304557 : 3550308},
                 {"X", codigo == 2 ? "RIO DE JANEIRO" : "SAO PAULO"},
                 {"UF", codigo == 2 ? "RJ" : "SP"}});
        }
        Exec("INSERT INTO VEICULOS_CAVALO (CODIGO, PLACA, RENAVAM, UF) VALUES (1, 'ABC1D23', '12345678901', "
             "'PA')");
    }
    // Cuts whatever precedes the root, such as the XML declaration. "<CTe" is also the start of
    // "<CTeOS", so one search serves both models.
    QByteArray Assina(Conhecimento& doc) {
        doc.Assinar();
        const QByteArray xml = doc.XMLAssinado().toUtf8();
        return xml.mid(xml.indexOf("<CTe"));
    }
    QTemporaryDir pasta;
};

TEST_F(CTeEsquemas, ACTeFromRegisteredSenderRecipientAndTakerIsValid) {
    transport::TdmCTe modulo;
    modulo.ConfiguraCTe();
    const core::TSessao sessao = core::SessaoAtual();
    // The sample fills the whole document first; the registers then replace three of its groups.
    Conhecimento& doc = modulo.VIZeCTe.Conhecimentos().Add();
    teste::CTeCompleto(doc.CTe(), fiscal::mdRodoviario);
    transport::PreencheRemetente(sessao, 1, doc.CTe().rem);
    transport::PreencheDestinatario(sessao, 2, doc.CTe().dest);
    transport::PreencheTomador(sessao, 3, doc.CTe().ide.toma4);
    const QByteArray xml = Assina(doc);
    EXPECT_TRUE(teste::ValidoNosEsquemas(xml));
    // in homologation the writer puts its own notice in place of the sender's and recipient's names
    EXPECT_TRUE(xml.contains("<rem><CNPJ>11222333000181</CNPJ><IE>ISENTO</IE>"));
    // Recipient 2 is registered with eleven digits, so its number goes out as CPF, while the
    // sender's fourteen go out as CNPJ.
    EXPECT_TRUE(xml.contains("<dest><CPF>52998224725</CPF>"));
    // The taker's name is kept even in homologation, so here the registered name itself can be
    // checked.
    EXPECT_TRUE(xml.contains(
        "<toma4><toma>4</toma><CNPJ>11222333000181</CNPJ><IE>ISENTO</IE><xNome>PARTE REGISTRADA 3"));
    EXPECT_TRUE(xml.contains("<cMun>3304557</cMun><xMun>RIO DE JANEIRO</xMun>"));
    EXPECT_TRUE(xml.contains("<Signature"));
}

TEST_F(CTeEsquemas, ACTeOSFromARegisteredTakerAndVehicleIsValid) {
    // Has to come before ConfiguraCTe, which reads the model from this row; "1" selects the CT-e
    // OS.
    Exec("UPDATE VENDAS_PARAMETROS SET MODELO_CTE = '1'");
    transport::TdmCTe modulo;
    modulo.ConfiguraCTe();
    const core::TSessao sessao = core::SessaoAtual();
    Conhecimento& doc = modulo.VIZeCTe.Conhecimentos().Add();
    teste::CTeOSCompleto(doc.CTe());
    transport::PreencheTomadorOS(sessao, 3, doc.CTe().toma);
    transport::PreencheVeiculoOS(sessao, 1, doc.CTe().infCTeNorm.rodoOS.veic);
    const QByteArray xml = Assina(doc);
    EXPECT_TRUE(teste::ValidoNosEsquemas(xml));
    EXPECT_TRUE(xml.startsWith("<CTeOS"));
    EXPECT_TRUE(xml.contains("<xNome>PARTE REGISTRADA 3</xNome>"));
    EXPECT_TRUE(xml.contains("<veic><placa>ABC1D23</placa><RENAVAM>12345678901</RENAVAM>"));
}

// Code 99 has to throw; a filler that returned quietly would leave the group empty or with its
// former values.
TEST_F(CTeEsquemas, AnUnregisteredCodeIsRefused) {
    TCTe cte;
    EXPECT_THROW(transport::PreencheRemetente(core::SessaoAtual(), 99, cte.rem), Exception);
    EXPECT_THROW(transport::PreencheVeiculoOS(core::SessaoAtual(), 99, cte.infCTeNorm.rodoOS.veic),
                 Exception);
}

} // namespace

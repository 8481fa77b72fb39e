// "F3 Transmitir" on both entry forms offscreen, with the component set from the settings
// row (a self-made PFX file): contingency, its refusal, a declined send and no settings.
// Nothing here reaches the network: the sends that would are covered by the service's tests
// against the loopback authority.
#include "NFeTelaFixture.h"
#include "dados/Dados.h"

#include "fiscal/core/CertificadosTeste.h"
#include "nfe/screens/CadNFe.h"
#include "nfe/screens/CadNFe2.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace qelt;

namespace {

// Completes the base fixture with what building and signing a note needs: a certificate file,
// addresses for both sides and a settings row that points to the file.
class TransmissaoTelaTest : public NFeTelaFixture {
protected:
    void SetUp() override {
        NFeTelaFixture::SetUp();
        const QString pfx = db.Folder() + "/certificado.pfx";
        // The file holds the client certificate along with its CA and is locked with kSenha; the
        // settings row below stores the same password and path, so the three must change together.
        test::GravarArquivo(
            pfx, fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
        Exec("UPDATE EMPRESA SET CNPJ = '11222333000181', IE = '151234567', CEP = '66010-000', ID_UF = 15, "
             "ID_CIDADE = 1501402, CIDADE = 'BELEM', ENDERECO = 'AV A', NUMERO = '1', BAIRRO = 'CENTRO'");
        Exec("UPDATE PESSOA SET CEP = '01310-100', CODMUN = 3550308, MUNICIPIO = 'SAO PAULO', ISENTO = '0'");
        // FORMAEMISSAO 1 selects contingency for this class; the declined-send test sets it back
        // to 0. An UPDATE adds no row, so the company's settings row must already exist.
        Exec("UPDATE VENDAS_PARAMETROS SET FORMAEMISSAO = 1, UF = 'PA', AMBIENTE = 1, VERSAONFE = 3, "
             "TIPO_EMISSAO = 1, CRYPTLIB = '1', HTTPLIB = '3', XMLSIGN = '4', SENHACERTIFICADO = :S, "
             "CAMINHO_CERTIFICADO = :P WHERE EMPRESA = 1",
             {{"S", QString::fromLatin1(fiscal::teste::kSenha)}, {"P", pfx}});
    }
    QString Situacao(int cod) {
        return Sql("SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}}).toString();
    }
};

} // namespace

TEST_F(TransmissaoTelaTest, ContingenciaPelasDuasTelas) {
    // Both forms go through the same steps by way of their common base class; the trace puts the
    // round, 0 or 1, in a failure's output.
    for (int forma = 0; forma < 2; ++forma) {
        SCOPED_TRACE(forma);
        std::unique_ptr<nfe::TfrmNFe> f;
        if (forma == 0)
            f = std::make_unique<nfe::TfrmCadNFe2>(core::Contexto());
        else
            f = std::make_unique<nfe::TfrmCadNFe>(core::Contexto());
        // A new note for each round, since the first round leaves its own in situation 7.
        const int cod = NotaGravada("1");
        Exec(
            "UPDATE NFE_MASTER SET MOTIVO_CONTIGENCIA = 'SEM INTERNET DESDE AS OITO HORAS' WHERE CODIGO = :C",
            {{"C", cod}});
        f->AbreNota(cod);
        f->show();
        EXPECT_FALSE(f->btnTransmitir->isEnabled()); // only after a save
        QTest::keyClick(f.get(), Qt::Key_F2);
        ASSERT_TRUE(f->btnTransmitir->isEnabled());
        // Drops whatever the save had to say, so the next check sees only the boxes of F3.
        messages.script.shown.clear();
        QTest::keyClick(f.get(), Qt::Key_F3);
        EXPECT_EQ(messages.script.Texts().join("|"), "");
        EXPECT_EQ(Situacao(cod), "7");
        const QString chave = Sql("SELECT CHAVE FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}}).toString();
        // Index 34 of the access key is the emission type, after 2 + 4 + 14 + 2 + 3 + 9 digits for
        // state, month, CNPJ, model, series and number. Here it is 2; a normal emission has 1.
        EXPECT_EQ(chave.mid(34, 1), "2");
        EXPECT_TRUE(Sql("SELECT XML FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}})
                        .toString()
                        .contains("<Signature"));
        EXPECT_EQ(f->lblSituacao->text(), nfe::CaptionSituacao("7"));
        // still in contingency: refused, nothing rebuilt
        EXPECT_TRUE(f->btnTransmitir->isEnabled());
        QTest::keyClick(f.get(), Qt::Key_F3);
        EXPECT_EQ(messages.script.Texts().join("|"), "Nota já foi transmitida em modo de CONTINGÊNCIA!!!");
        EXPECT_EQ(Sql("SELECT CHAVE FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}}).toString(), chave);
        f->hide();
    }
}

TEST_F(TransmissaoTelaTest, EnvioRecusadoPeloUsuarioESemConfiguracao) {
    Exec("UPDATE VENDAS_PARAMETROS SET FORMAEMISSAO = 0 WHERE EMPRESA = 1");
    const int cod = NotaGravada("1");
    nfe::TfrmCadNFe2 f(core::Contexto());
    f.AbreNota(cod);
    f.show();
    QTest::keyClick(&f, Qt::Key_F2);
    messages.script.shown.clear();
    // The queued "No" answers the send question, which is the point where this test stops short of
    // the network.
    messages.script.answers = {ui::TModalResult::mrNo};
    QTest::keyClick(&f, Qt::Key_F3);
    EXPECT_EQ(messages.script.Texts().join("|"), "Deseja enviar a NFe?");
    EXPECT_EQ(Situacao(cod), "1");
    // Declining stops the send, not the preparation: the key is already stored, with the normal
    // emission type.
    EXPECT_EQ(Sql("SELECT CHAVE FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}}).toString().mid(34, 1), "1");
    EXPECT_TRUE(f.btnTransmitir->isEnabled()); // the note is still open

    // The settings vanish while the form stays open, so F3 must look at them again; its box comes
    // in place of the send question.
    Exec("DELETE FROM VENDAS_PARAMETROS");
    messages.script.shown.clear();
    QTest::keyClick(&f, Qt::Key_F3);
    EXPECT_EQ(messages.script.Texts().join("|"), "Configure os parametros para emissão da NF-e!");
    EXPECT_EQ(Situacao(cod), "1");
}

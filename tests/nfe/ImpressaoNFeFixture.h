#pragma once
// The entry forms with a note that builds: the company and recipient of PA and SP, the
// settings row with a self-made PFX, PDF and note folders in a temporary folder, previews
// counted instead of shown.
#include "NFeTelaFixture.h"

#include "fiscal/core/CertificadosTeste.h"
#include "nfe/screens/FrmNFe.h"
#include "support/Paths.h"

#include <QDirIterator>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace qelt::test {

inline QString TextoPdf(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QStringList ArquivosEm(const QString& pasta, const QString& filtro) {
    QStringList r;
    for (QDirIterator it(pasta, {filtro}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        r << it.next();
    return r;
}

// A message as a mail reader takes it (Python's email package): "SUBJECT ...", "BODY ..."
// (the plain text) and one "ANEXO name type first-four-bytes" line per attachment.
inline QStringList LeituraEmail(const QByteArray& mensagem, const QString& arquivo) {
    test::GravarArquivo(arquivo, mensagem);
    QProcess py;
    py.start(QStringLiteral("python3"),
             {QStringLiteral("-c"),
              QStringLiteral(
                  "import email,sys\n"
                  "from email import policy\n"
                  "m=email.message_from_binary_file(open(sys.argv[1],'rb'),policy=policy.default)\n"
                  "print('SUBJECT', m['subject'])\n"
                  "b=m.get_body(('plain',))\n"
                  "print('BODY', b.get_content().strip().replace('\\r','').replace('\\n','|') if b else '')\n"
                  "for p in m.iter_attachments():\n"
                  "  d=p.get_payload(decode=True)\n"
                  "  print('ANEXO', p.get_filename(), p.get_content_type(), d[:4].decode('latin1'))\n"),
              arquivo});
    py.waitForFinished(30000);
    return QString::fromUtf8(py.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

class ImpressaoNFeTela : public NFeTelaFixture {
protected:
    void SetUp() override {
        NFeTelaFixture::SetUp();
        ui::SetModalHandler([this](QDialog& d) {
            if (qobject_cast<QPrintPreviewDialog*>(&d)) ++previas;
            return 0;
        });
        const QString pfx = pasta.filePath("certificado.pfx");
        test::GravarArquivo(
            pfx, fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
        Exec("UPDATE EMPRESA SET CNPJ = '11222333000181', IE = '151234567', CEP = '66010-000', ID_UF = 15, "
             "ID_CIDADE = 1501402, CIDADE = 'BELEM', ENDERECO = 'AV A', NUMERO = '1', BAIRRO = 'CENTRO', "
             "EMAIL = 'Loja@Exemplo.com.br'");
        Exec("UPDATE PESSOA SET CEP = '01310-100', CODMUN = 3550308, MUNICIPIO = 'SAO PAULO', ISENTO = '0'");
        Exec("UPDATE CONFIG SET EMPRESA = 'QELT ERP', FONE1 = '(91) 3000-0000', FONE2 = '(91) 3000-0001', "
             "SITE = 'www.qelt.com.br'");
        Exec("UPDATE VENDAS_PARAMETROS SET UF = 'PA', AMBIENTE = 1, VERSAONFE = 3, TIPO_EMISSAO = 1, "
             "CRYPTLIB = '1', HTTPLIB = '3', XMLSIGN = '4', SENHACERTIFICADO = :S, CAMINHO_CERTIFICADO = :P, "
             "PATHPDF = :PDF, PATHENVIADA_NFE = :N, PATHSALVARNFE = :D WHERE EMPRESA = 1",
             {{"S", dados->Crypt("C", QString::fromLatin1(fiscal::teste::kSenha))},
              {"P", pfx},
              {"PDF", pasta.filePath("pdf")},
              {"N", pasta.filePath("notas")},
              {"D", pasta.filePath("docs")}});
    }
    QVariant Coluna(int cod, const QString& coluna) {
        return Sql("SELECT " + coluna + " FROM NFE_MASTER WHERE CODIGO = :C", {{"C", cod}});
    }
    // A stored note opened in the main form and saved, so its commands are live.
    int NotaAberta(nfe::TfrmNFe& f) {
        const int cod = NotaGravada("1");
        Exec("UPDATE NFE_MASTER SET TOTAL = 10, SUBTOTAL = 10 WHERE CODIGO = :C", {{"C", cod}});
        f.AbreNota(cod);
        f.show();
        QTest::keyClick(&f, Qt::Key_F2);
        return cod;
    }

    QTemporaryDir pasta;
    int previas = 0;
};

} // namespace qelt::test

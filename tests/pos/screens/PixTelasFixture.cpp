/*
 * Prepares and dismantles the surroundings of the PIX screen tests, and gives them helpers for
 * SQL, files and QR images. The order in SetUp matters: templates, program folder, company row and
 * Banco.ini are in place before TDados is built, and the terminal row comes after it because it
 * needs NomeTerminal. TearDown releases the objects first and only then restores the global hooks.
 */
#include "PixTelasFixture.h"

#include "core/screens/acesso/FrmEmpresaSegredos.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace qelt;

void PixTelasFixture::SetUp() {
    QFile::copy(test::SourceDir() + "/config/Instalacao.ini", db.Folder() + "/Instalacao.ini");
    QDir().mkpath(db.Folder() + "/Relatorio");
    for (const char* nome : {"RelQrCodePix.qrel", "RelComprovantePIX.qrel"})
        QFile::copy(test::SourceDir() + "/Relatorio/" + nome, db.Folder() + "/Relatorio/" + nome);
    os::SetProgramFolder(db.Folder());
    // Code that asks to end the process would otherwise take the whole test run with it.
    os::SetProcessTerminator([](int) {});
    // Answers dialogs at once with 0, so none waits for a user. Tests install their own handler
    // over it.
    ui::SetModalHandler([](QDialog&) { return 0; });
    // Gives each test its own connection name: pixtelas1, pixtelas2 and so on.
    static int n = 0;
    conn = std::make_unique<data::TConnection>("pixtelas" + QString::number(++n));
    conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, CEP, CIDADE, UF, "
         "FONE, "
         "EMAIL) VALUES (1, 'Padaria São João Ltda e Filhos', 'PADARIA SAO JOAO LTDA', '12.345.678/0001-95', "
         "'15123', "
         "'RUA DAS FLORES', '120', 'CENTRO', '68.625-000', 'São Domingos do Araguaia', 'PA', '9133330000', "
         "'loja@exemplo.com')");
    QFile banco(db.Folder() + "/Banco.ini");
    banco.open(QIODevice::WriteOnly);
    banco.write("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                "\r\nPATH=" + db.Path().toUtf8() + "\r\n");
    // Closing flushes the settings to disk before TDados starts.
    banco.close();
    dados = std::make_unique<core::TDados>();
    ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    Exec("UPDATE EMPRESA SET ACCESSTOKEN_MERCADOPAGO = :T WHERE CODIGO = 1",
         {{"T", core::CifraSegredoEmpresa("TOKEN-GATEWAY-1")}});
    dados->idEmpresa = 1;
    // Reopens the query so that it holds the token just written, then moves to company 1.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->qryEmpresa.Locate("CODIGO", 1);
    // Creates the terminal's row or overwrites it if the name is already there.
    Exec("UPDATE OR INSERT INTO VENDAS_TERMINAIS (NOME, PORTA, MODELO, VELOCIDADE, NVIAS, TIPOIMPRESSORA) "
         "VALUES (:N, :P, 'EPSON', 9600, 1, '2') MATCHING (NOME)",
         {{"N", dados->NomeTerminal}, {"P", Arquivo("impressora.txt")}});
    gateway = std::make_unique<test::TServidorPix>(&test::TPkiPix::Instancia().pki.servidor);
}

void PixTelasFixture::TearDown() {
    gateway.reset();
    dados.reset();
    conn.reset();
    os::SetProcessTerminator(nullptr);
    ui::SetModalHandler(nullptr);
    os::SetProgramFolder(QString());
}

QVariant PixTelasFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

int PixTelasFixture::Exec(const QString& sql, const QVariantMap& params) {
    return data::ExecStatement(*conn, sql, params);
}

QString PixTelasFixture::Arquivo(const QString& nome) const {
    return db.Folder() + "/" + nome;
}

QByteArray PixTelasFixture::Ler(const QString& nome) const {
    QFile f(Arquivo(nome));
    // A file that cannot be opened and an empty one both give an empty result.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString PixTelasFixture::LerQrCode(const QString& png) {
    QProcess zbar;
    zbar.start("zbarimg", {"--raw", "-q", png});
    if (!zbar.waitForFinished(30000) || zbar.exitCode() != 0) return {};
    QString texto = QString::fromUtf8(zbar.readAllStandardOutput());
    // zbarimg ends its output with a line break that is not part of the code.
    while (texto.endsWith('\n'))
        texto.chop(1);
    return texto;
}

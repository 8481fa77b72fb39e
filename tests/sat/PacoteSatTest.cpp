#include "SatFixture.h"

#include "platform/net/Mail.h"
#include "platform/net/ServidorSmtpTeste.h"
#include "sat/PacoteSat.h"
#include "sat/screens/RelatorioSat.h"
#include "support/Mensagem.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace qelt;
using qelt::test::MensagemDe;

namespace {

QString Saida(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class PacoteSat : public SatFixture {
protected:
    sat::TPacoteSat Pacote() const {
        core::TSessao s(conn.get());
        s.Empresa = 1;
        return sat::TPacoteSat(s, db.Folder(), [this](const QString& v) { return dados->Crypt("D", v); });
    }
    const QDate ini{2026, 3, 1}, fim{2026, 3, 31};
};

TEST_F(PacoteSat, RefusesATwoMonthPeriodAndUnsentCoupons) {
    const sat::TPacoteSat p = Pacote();
    EXPECT_EQ(MensagemDe([&] { p.Valida(QDate(2025, 12, 15), QDate(2026, 1, 15)); }), u"Período Inválido");
    EXPECT_EQ(MensagemDe([&] { p.Valida(QDate(2025, 3, 1), QDate(2026, 3, 31)); }), u"Período Inválido");
    EXPECT_EQ(MensagemDe([&] { p.Valida(ini, fim); }),
              u"Existem SATs não enviados!\r\nNão é Possivel Continuar!");
    Exec("UPDATE NFCE_MASTER SET SITUACAO = 'T' WHERE SITUACAO IN ('G', 'O')");
    EXPECT_EQ(MensagemDe([&] { p.Valida(ini, fim); }), u"<nada>");
}

TEST_F(PacoteSat, BuildsFilesListZipAndMailsTheAccountant) {
    const sat::TPacoteSat p = Pacote();
    EXPECT_EQ(p.PastaBase(), db.Folder() + "/CFe/Remessa/61478004000174");
    p.CriaPastas(ini);
    const QString mes = p.PastaMes(ini);
    EXPECT_TRUE(QFileInfo(mes).isDir());
    // a file already in the month folder travels too
    QFile outro(mes + "/antigo.xml");
    ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
    outro.write("<x/>");
    outro.close();

    const QStringList escritos = p.ExportaXML(ini, fim);
    EXPECT_EQ(escritos.size(), 2);
    QFile canc(mes + "/35260361478004000174599000040190000040000044.xml");
    ASSERT_TRUE(canc.open(QIODevice::ReadOnly));
    EXPECT_EQ(canc.readAll(),
              QByteArray("<CFeCanc>quatro</CFeCanc>")); // the cancellation, under the coupon's key

    core::TSessao sessao(conn.get());
    sessao.Empresa = 1;
    const QString pdf = sat::GeraRelatorioPDF(sessao, ini, fim, mes);
    EXPECT_EQ(pdf, mes + "/Lista SAT.pdf");
    const QString texto = Saida("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(texto.contains("35260361478004000174599000040190000010000011")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("CANCELADO"));
    EXPECT_TRUE(texto.contains("TRANSMITIDO"));

    const QString zip = sat::TPacoteSat::CompactaArquivos(p.PastaBase(), "202603",
                                                          sat::TPacoteSat::ListaArquivos(mes, false));
    EXPECT_EQ(zip, p.ArquivoZip(ini));
    const QStringList nomes = Saida("unzip", {"-Z1", zip}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(nomes, (QStringList{"35260361478004000174599000040190000010000011.xml",
                                  "35260361478004000174599000040190000040000044.xml", "antigo.xml"}));

    test::TServidorSmtpTeste smtp;
    Exec("UPDATE VENDAS_PARAMETROS SET EMAILPORTA = :P", {{"P", QString::number(smtp.Porta())}});
    net::TVizeMail mail;
    EXPECT_EQ(MensagemDe([&] { p.EnviaEmail(mail, "  ", zip, pdf, ini); }), u"Informe E-mail do Contador!");
    EXPECT_EQ(MensagemDe([&] { p.EnviaEmail(mail, "c@x.com", mes + "/nada.zip", pdf, ini); }),
              u"Arquivo não existe");
    p.EnviaEmail(mail, " Contador@Exemplo.com.br ", zip, pdf, ini);
    ASSERT_EQ(smtp.Mails().size(), 1);
    const auto m = smtp.Mails()[0]; // a copy: Mails() returns the list by value
    EXPECT_EQ(m.para, QList<QByteArray>{"<contador@exemplo.com.br>"});
    EXPECT_EQ(m.de, QByteArray("<loja@exemplo.com.br>"));
    EXPECT_TRUE(m.dados.contains("XML SAT REF.202603"));
    EXPECT_TRUE(m.dados.contains("202603.zip"));
    EXPECT_TRUE(m.dados.contains("Lista SAT.pdf"));
}

TEST_F(PacoteSat, ExportStopsAtACouponWithoutXml) {
    Exec("UPDATE NFCE_MASTER SET XML = NULL WHERE CODIGO = 4");
    const sat::TPacoteSat p = Pacote();
    p.CriaPastas(ini);
    EXPECT_EQ(MensagemDe([&] { p.ExportaXML(ini, fim); }), u"ERRO XML não encontrado NFCe.4");
    EXPECT_EQ(sat::TPacoteSat::ListaArquivos(p.PastaMes(ini), false).size(), 0); // C sorts before T
}

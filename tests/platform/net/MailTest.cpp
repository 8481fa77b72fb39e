/*
 * Sends mail through TVizeMail to small SMTP servers running on a thread of the test process, then
 * compares what the server recorded with what was set on the mail object. The delivery tests fill
 * in a TVizeMail, call Send, take the server's list with Mails and check envelope and message text
 * separately, the text being parsed by LerEmailPython. The refusal tests go through
 * MensagemDaFalha, which turns the exception from Send into a string. Each server gets its port
 * from the system, so Port has to be set from Porta before sending.
 */
#include "platform/net/Mail.h"
#include "platform/net/LerEmailPython.h"
#include "platform/net/ServidorSmtpTeste.h"
#include "platform/net/TestPki.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::net;
using namespace qelt::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Built on the first call and kept for the rest of the run, because the set costs four 2048-bit
// RSA key generations. Callers share the one object, so a change made by one would be seen by the
// next.
TPkiTeste& Pki() {
    static TPkiTeste pki;
    return pki;
}

// Gives the message of the EVizeMail raised by Send, or a marker text when Send succeeds, so an
// unexpected success fails the comparison with the expected message. Another exception type is not
// caught here and reaches gtest as a test failure.
QString MensagemDaFalha(TVizeMail& m) {
    try {
        m.Send();
    } catch (const EVizeMail& e) {
        return e.Message();
    }
    return u"<nada>"_s;
}

} // namespace

TEST(Mail, DividirEnderecos) {
    struct TCaso {
        QString lista;
        QStringList esperado;
    };
    // A comma inside quotes belongs to the display name, so the fourth list gives two entries, not
    // three. Blank pieces are dropped and the rest trimmed: the last list has four pieces around
    // its three semicolons and gives one address.
    const TCaso casos[] = {
        {u"a@x.com;b@y.com"_s, {u"a@x.com"_s, u"b@y.com"_s}},
        {u"a@x.com, b@y.com"_s, {u"a@x.com"_s, u"b@y.com"_s}},
        {u"a@x.com; b@y.com, c@z.com"_s, {u"a@x.com"_s, u"b@y.com, c@z.com"_s}}, // ";" wins
        {u"\"Silva, Ana\" <ana@x.com>, b@y.com"_s, {u"\"Silva, Ana\" <ana@x.com>"_s, u"b@y.com"_s}},
        {u" ; a@x.com;;"_s, {u"a@x.com"_s}},
    };
    for (const TCaso& c : casos)
        EXPECT_EQ(TVizeMail::DividirEnderecos(c.lista), c.esperado) << c.lista.toStdString();
}

TEST(Mail, EntregaSemTlsComCopiasEAnexo) {
    TServidorSmtpTeste servidor;
    QTemporaryDir dir;
    TVizeMail m;
    m.Host = u"127.0.0.1"_s;
    m.Port = servidor.Porta();
    m.From = u"loja@exemplo.com.br"_s;
    m.FromName = u"Loja Ação"_s;
    m.AddAddress(u"a@x.com\r\nBcc: intruso@z.com"_s); // a line break cannot add a header
    m.AddAddress(u"b@y.com"_s, u"Bea"_s);
    m.AddCC(u"c@z.com"_s);
    m.AddBCC(u"oculto@z.com"_s);
    m.Subject = u"Boleto de junho — vencimento"_s;
    m.IsHTML = true;
    m.Body = {u"<p>Olá,</p>"_s, u"<b>segue</b> o boleto."_s};
    // The length is explicit because the data is binary: 18 written bytes plus the literal's
    // closing zero make 19. The control bytes, the 0xFF and the zero show below whether the
    // attachment survives encoding and decoding unchanged.
    const QByteArray anexo("%PDF-1.4 teste\n\x01\x02\xff", 19);
    m.AddAttachment(anexo, u"boleto.pdf"_s, true);
    m.Send();

    // The server stores a mail before it answers the end of DATA, so the mail is already in the
    // list once Send has returned, with no wait needed.
    const auto mails = servidor.Mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].de, "<loja@exemplo.com.br>");
    // The envelope holds To, CC and BCC in that order. The first entry lost only its line break,
    // so the would-be header text stays inside one odd recipient and adds no fifth one.
    EXPECT_EQ(mails[0].para,
              QList<QByteArray>({"<a@x.comBcc: intruso@z.com>", "<b@y.com>", "<c@z.com>", "<oculto@z.com>"}));
    EXPECT_FALSE(mails[0].dados.contains("\r\nBcc:"));
    EXPECT_FALSE(mails[0].dados.contains("oculto")); // a blind copy is only in the envelope
    const QJsonObject e = LerEmailPython(mails[0].dados, dir.path());
    EXPECT_TRUE(e[u"to"_s].toString().endsWith(u"Bea <b@y.com>"_s));
    EXPECT_EQ(e[u"cc"_s].toString(), u"c@z.com");
    EXPECT_EQ(e[u"subject"_s].toString(), m.Subject);
    EXPECT_TRUE(e[u"html"_s].toString().contains(u"<b>segue</b> o boleto."_s));
    // Only HTML was set on the mail, so the plain text must have been derived from it: tags
    // removed and the two Body entries on separate lines.
    EXPECT_EQ(e[u"plain"_s].toString().trimmed(), u"Olá,\r\nsegue o boleto."_s);
    const QJsonArray anexos = e[u"anexos"_s].toArray();
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_EQ(anexos[0][u"nome"_s].toString(), u"boleto.pdf");
    EXPECT_EQ(anexos[0][u"tipo"_s].toString(), u"application/pdf");
    EXPECT_EQ(anexos[0][u"disposicao"_s].toString(), u"inline");
    QFile salvo(anexos[0][u"caminho"_s].toString());
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    EXPECT_EQ(salvo.readAll(), anexo);
}

TEST(Mail, StartTlsComLogin) {
    // With true the server answers 530 to MAIL until STARTTLS is done, so a mail in its list
    // proves that the session was encrypted.
    TServidorSmtpTeste servidor(&Pki().servidor, true);
    QTemporaryDir dir;
    const QString ca = dir.filePath(u"ca.pem"_s);
    GravarArquivo(ca, Pki().ca.CertPem());
    TVizeMail m;
    m.Host = u"127.0.0.1"_s;
    m.Port = servidor.Porta();
    m.Username = u"loja"_s;
    m.Password = u"s3nh@ secreta"_s;
    m.From = u"loja@exemplo.com.br"_s;
    m.AddAddress(u"a@x.com"_s);
    m.Subject = u"teste"_s;
    m.Body = {u"corpo simples"_s};

    // Without STARTTLS the server refuses the mail; the failure names no password.
    const QString semTls = MensagemDaFalha(m);
    // The login itself goes through, since the host is this machine; it is MAIL that gets refused.
    // That session records nothing, which is why the list further down holds one mail after two
    // calls of Send.
    EXPECT_TRUE(semTls.startsWith(u"Falha ao enviar o e-mail"_s)) << semTls.toStdString();
    EXPECT_FALSE(semTls.contains(m.Password));

    m.SetTLS = true;
    m.CABundle = ca;
    m.Send();
    const auto mails = servidor.Mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_TRUE(mails[0].tls);
    EXPECT_EQ(mails[0].usuario, "loja");
    EXPECT_EQ(mails[0].senha, "s3nh@ secreta");
    const QJsonObject e = LerEmailPython(mails[0].dados, dir.path());
    EXPECT_EQ(e[u"plain"_s].toString().trimmed(), u"corpo simples");

    // A server certificate the client does not trust stops the mail.
    m.CABundle.clear();
    // Without the bundle the handshake fails before any MAIL command, so the count stays at the
    // one mail delivered above.
    EXPECT_TRUE(MensagemDaFalha(m).startsWith(u"Falha ao enviar o e-mail"_s));
    EXPECT_EQ(servidor.Mails().size(), 1);
}

TEST(Mail, LoginSemTlsSoParaServidorDestaMaquina) {
    TServidorSmtpTeste servidor;
    TVizeMail m;
    m.Port = servidor.Porta();
    m.Username = u"loja"_s;
    m.Password = u"s3nh@ secreta"_s;
    m.From = u"loja@exemplo.com.br"_s;
    m.AddAddress(u"a@x.com"_s);
    m.Body = {u"corpo"_s};
    int passos = 0;
    // Counts the reported steps. The counter is captured by reference and goes on counting in the
    // later sends, so the check for zero has to come before the loopback loop.
    m.OnMailProcess = [&passos](const TVizeMail&, TMailStatus) { ++passos; };

    // off this machine the password would cross the network in clear: refused before connecting
    for (const QString& host : {u"192.0.2.10"_s, u"[2001:db8::1]"_s}) {
        // Both hosts come from ranges reserved for documentation. An actual connection attempt
        // would end in a different message from the one compared here.
        m.Host = host;
        const QString falha = MensagemDaFalha(m);
        EXPECT_EQ(falha, TVizeMail::MensagemSemTls()) << host.toStdString();
        EXPECT_FALSE(falha.contains(m.Password));
    }
    EXPECT_EQ(passos, 0);

    // a relay on this machine still takes the login in clear
    for (const QString& host : {u"127.0.0.1"_s, u"LocalHost"_s}) {
        // The mixed case of the second name shows that the host comparison ignores case. Both
        // sends reach the same server, so entry 1 of its list is the one sent under that name.
        m.Host = host;
        EXPECT_NO_THROW(m.Send()) << host.toStdString();
    }
    const auto mails = servidor.Mails();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[1].senha, "s3nh@ secreta");
}

TEST(Mail, SemServidorOuDestinatario) {
    // Each check supplies just what the previous message asked for, which fixes the order of the
    // validations: server, recipient, attachment. A missing attachment file is reported by Send,
    // not by AddAttachment. No server runs here, as each call must fail before connecting.
    TVizeMail m;
    EXPECT_EQ(MensagemDaFalha(m), u"Servidor de e-mail não informado.");
    m.Host = u"127.0.0.1"_s;
    EXPECT_EQ(MensagemDaFalha(m), u"Nenhum destinatário informado para o e-mail.");
    m.AddAttachment(u"/nao/existe.pdf"_s);
    m.AddAddress(u"a@x.com"_s);
    EXPECT_EQ(MensagemDaFalha(m), u"Anexo não encontrado: /nao/existe.pdf");
}

namespace {

// A loopback server that greets every connection with "421" and hangs up, counting them.
class TServidorOcupado {
public:
    TServidorOcupado() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        // Port 0 was left in the address, so bind picked a free port; getsockname reads back which
        // one.
        socklen_t n = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        thread_ = std::thread([this] {
            while (!parar_) {
                pollfd p{fd_, POLLIN, 0};
                if (poll(&p, 1, 50) <= 0) continue;
                const int c = ::accept(fd_, nullptr, nullptr);
                if (c < 0) continue;
                // Counted before the greeting goes out, so a client that has seen the 421 is
                // already included when the test reads Conexoes.
                ++conexoes_;
                const char ocupado[] = "421 localhost ocupado\r\n";
                (void)::write(c, ocupado, sizeof ocupado - 1);
                ::close(c);
            }
        });
    }
    ~TServidorOcupado() {
        // The loop looks at the flag at least every 50 ms while idle. The socket is closed only
        // after the join, because the thread still polls it until then.
        parar_ = true;
        thread_.join();
        ::close(fd_);
    }
    int Porta() const { return porta_; }
    int Conexoes() const { return conexoes_; }

private:
    int fd_ = -1, porta_ = 0;
    std::atomic<int> conexoes_{0};
    std::atomic<bool> parar_{false};
    std::thread thread_;
};

} // namespace

TEST(Mail, TentativasPassosEConfirmacaoDeLeitura) {
    TServidorSmtpTeste servidor;
    TVizeMail m;
    m.Host = u"127.0.0.1"_s;
    m.Port = servidor.Porta();
    m.From = u"loja@exemplo.com.br"_s;
    m.AddAddress(u"a@x.com"_s);
    m.Subject = u"NFE-CLIENTE"_s;
    m.Body = {u"SEGUE EM ANEXO"_s};
    m.ConfirmacaoLeitura = true;
    QStringList passos;
    m.OnMailProcess = [&passos](const TVizeMail&, TMailStatus s) { passos << TVizeMail::TextoStatus(s); };
    m.Send();
    // The login, CC, BCC and ReplyTo steps are reported even though this mail has no user name and
    // those lists are empty: the sequence does not depend on what was filled in.
    EXPECT_EQ(passos,
              (QStringList{u"Iniciando processo de envio."_s, u"Configurando o cabeçalho do e-mail."_s,
                           u"Logando no servidor de e-mail."_s, u"Iniciando os envios."_s,
                           u"Processando lista de destinatários."_s, u"Processando lista CC."_s,
                           u"Processando lista BCC."_s, u"Processando lista ReplyTo."_s, u"Enviando dados."_s,
                           u"Fazendo Logout no servidor de e-mail."_s, u"Terminando e limpando."_s}));
    ASSERT_EQ(servidor.Mails().size(), 1);
    EXPECT_TRUE(servidor.Mails()[0].dados.contains("Disposition-Notification-To: <loja@exemplo.com.br>\r\n"));

    // a busy server: every attempt reconnects, and the last failure is the one raised
    TServidorOcupado ocupado;
    m.Port = ocupado.Porta();
    m.OnMailProcess = nullptr;
    EXPECT_TRUE(MensagemDaFalha(m).startsWith(u"Falha ao enviar o e-mail: "_s));
    EXPECT_EQ(ocupado.Conexoes(), 1); // one attempt unless asked for more
    m.Tentativas = 3;
    EXPECT_TRUE(MensagemDaFalha(m).startsWith(u"Falha ao enviar o e-mail: "_s));
    // The server's count is cumulative: one connection from the first call plus three attempts
    // from this one.
    EXPECT_EQ(ocupado.Conexoes(), 4);
}

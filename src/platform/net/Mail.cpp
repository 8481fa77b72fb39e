/*
 * Builds a MIME message from the recipients, texts and attachments gathered in the object and
 * sends it by SMTP through libcurl. The Add calls only collect data; Send checks the settings, has
 * MontarMensagem build the message once and gives those same bytes to EnviarUmaVez for each try.
 * Failures come out as EVizeMail, and Passo reports the stages on the way. Sending leaves the
 * lists as they are, so Clear is needed before an unrelated message.
 */
#include "platform/net/Mail.h"

#include "platform/net/Curl.h"
#include "platform/os/RelogioLoja.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <arpa/inet.h>
#include <memory>
#include <utility>

namespace qelt::net {

using namespace Qt::Literals::StringLiterals;

namespace {

// A relay on this machine: a password sent to it never crosses a network.
bool ServidorNestaMaquina(const QString& host) {
    // Reduces the spellings of one host to a plain form: "localhost." loses its dot and "[::1]"
    // its brackets. Names are not resolved, so any name but localhost counts as remote, even if it
    // leads back here.
    QString h = host.trimmed();
    if (h.endsWith(u'.')) h.chop(1);
    if (h.startsWith(u'[') && h.endsWith(u']')) h = h.mid(1, h.size() - 2);
    if (h.compare(u"localhost"_s, Qt::CaseInsensitive) == 0) return true;
    const QByteArray texto = h.toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, texto.constData(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, texto.constData(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// A header text: ASCII as it stands, anything else as an RFC 2047 encoded word.
QByteArray CodificarCabecalho(const QString& texto) {
    // Only codes 32 to 126 pass as they stand. A line break falls below 32, so it ends up inside
    // the Base64 and cannot start another header. "São" becomes "=?UTF-8?B?U8Ojbw==?=".
    bool ascii = true;
    for (QChar c : texto)
        if (c.unicode() > 126 || c.unicode() < 32) ascii = false;
    if (ascii) return texto.toLatin1();
    return "=?UTF-8?B?" + texto.toUtf8().toBase64() + "?=";
}

QByteArray Endereco(const TMailEndereco& e) {
    if (e.Nome.isEmpty()) return '<' + e.Email.toUtf8() + '>';
    QByteArray nome = CodificarCabecalho(e.Nome);
    // An encoded word is not recognised inside quotes, so only a plain name gets them. Backslashes
    // are doubled before the quotes are escaped; the other way round, the backslashes added for
    // the quotes would be doubled too.
    if (!nome.startsWith("=?")) nome = '"' + nome.replace('\\', "\\\\").replace('"', "\\\"") + '"';
    return nome + " <" + e.Email.toUtf8() + '>';
}

// "Name <address>" (the name may be quoted) taken apart; a bare address as it stands.
TMailEndereco SepararEndereco(const QString& email, const QString& nome) {
    QString t = email.trimmed();
    t.remove(u'\r').remove(u'\n'); // an address never opens a header line of its own
    // The last "<" is taken, so the name itself may contain one. In "Ana <a@b>" it is at 4 of 9
    // characters, which makes the address 9 - 4 - 2 = 3 characters from position 5: "a@b". A name
    // passed by the caller wins over the one in the text.
    const qsizetype abre = t.lastIndexOf(u'<');
    if (abre < 0 || !t.endsWith(u'>')) return {t, nome};
    QString n = t.left(abre).trimmed();
    if (n.size() >= 2 && n.startsWith(u'"') && n.endsWith(u'"')) n = n.mid(1, n.size() - 2);
    return {t.mid(abre + 1, t.size() - abre - 2).trimmed(), nome.isEmpty() ? n : nome};
}

QByteArray ListaEnderecos(const QList<TMailEndereco>& lista) {
    QByteArrayList partes;
    for (const auto& e : lista)
        partes << Endereco(e);
    return partes.join(", ");
}

// Base64 in lines of 76 characters.
QByteArray Base64EmLinhas(const QByteArray& dados) {
    const QByteArray b = dados.toBase64();
    QByteArray r;
    // Two more bytes for each full line and two for the last: 100 bytes give 136 characters, in
    // lines of 76 and 60, and 136 + 2 + 2 = 140 bytes are reserved.
    r.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b.size(); i += 76)
        r += b.mid(i, 76) + "\r\n";
    return r;
}

// The underscore is not a Base64 character, and the part bodies are all Base64, so no body line
// can be mistaken for this boundary. The random number keeps the outer and inner boundaries apart.
QByteArray Fronteira() {
    return "=_qelt_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
}

// Gives the part's headers, the blank line and the body, ending in a line break, so the boundary
// that follows starts on its own line even after an empty text.
QByteArray ParteTexto(const QString& texto, const char* tipo) {
    return QByteArray("Content-Type: ") + tipo +
           "; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" + Base64EmLinhas(texto.toUtf8());
}

QString SemMarcacao(const QString& html) {
    // Removes the tags and nothing else: "<p>Oi</p>" becomes "Oi", while entities such as "&amp;"
    // and the text inside a style block stay.
    static const QRegularExpression marca(u"<[^>]*>"_s);
    QString t = html;
    t.remove(marca);
    return t;
}

// The read position within a message that the sender owns; the message must outlive the transfer.
struct TLeitura {
    const QByteArray* dados;
    qsizetype pos = 0;
};

// curl asks for the message block by block. With 10 bytes left and room for 16 it gets 10, and the
// next call returns 0, which tells curl the message is complete.
size_t LerMensagem(char* destino, size_t tamanho, size_t n, void* userp) {
    auto* l = static_cast<TLeitura*>(userp);
    const size_t resta = size_t(l->dados->size() - l->pos);
    const size_t k = std::min(resta, tamanho * n);
    memcpy(destino, l->dados->constData() + l->pos, k);
    l->pos += qsizetype(k);
    return k;
}

struct TLiberaCurlMail {
    void operator()(CURL* c) const { Curl().easy_cleanup(c); }
};
struct TLiberaListaMail {
    void operator()(curl_slist* l) const { Curl().slist_free_all(l); }
};

} // namespace

TVizeMail::~TVizeMail() = default;

// Empties what belongs to one message. The server settings, the sender and the other options stay
// for the next one.
void TVizeMail::Clear() {
    para_.clear();
    cc_.clear();
    bcc_.clear();
    responder_.clear();
    anexos_.clear();
    Subject.clear();
    Body.clear();
    AltBody.clear();
}

// The address may bring its own name, as in "Ana <a@b>"; the other Add calls for people work
// alike. Nothing here checks the address or drops duplicates.
void TVizeMail::AddAddress(const QString& email, const QString& nome) {
    para_.append(SepararEndereco(email, nome));
}
void TVizeMail::AddCC(const QString& email, const QString& nome) {
    cc_.append(SepararEndereco(email, nome));
}
// These recipients get the message but appear in none of its headers: MontarMensagem leaves them
// out, and only EnviarUmaVez uses the list.
void TVizeMail::AddBCC(const QString& email, const QString& nome) {
    bcc_.append(SepararEndereco(email, nome));
}
void TVizeMail::AddReplyTo(const QString& email, const QString& nome) {
    responder_.append(SepararEndereco(email, nome));
}

// Keeps only the path. The file is read when the message is built, so it must still be there at
// Send, and its content at that moment is what goes out.
void TVizeMail::AddAttachment(const QString& arquivo, const QString& descricao, bool inlineDisp) {
    TMailAnexo a;
    a.Arquivo = arquivo;
    a.Descricao = descricao.isEmpty() ? QFileInfo(arquivo).fileName() : descricao;
    a.Inline = inlineDisp;
    anexos_.append(a);
}

// With Arquivo left empty, MontarMensagem takes the bytes from Dados. The description is also the
// file name and decides the content type, so it should carry the extension.
void TVizeMail::AddAttachment(const QByteArray& dados, const QString& descricao, bool inlineDisp) {
    TMailAnexo a;
    a.Dados = dados;
    a.Descricao = descricao;
    a.Inline = inlineDisp;
    anexos_.append(a);
}

QStringList TVizeMail::DividirEnderecos(const QString& lista) {
    // One semicolon anywhere makes it the only separator, and commas are then ordinary text.
    const QChar sep = lista.contains(u';') ? u';' : u',';
    QStringList partes;
    QString atual;
    bool aspas = false;
    for (QChar c : lista) {
        // Separators between quotes do not split: "Silva, Ana" <a@b>, c@d gives two entries. The
        // quotes stay in the text for SepararEndereco to remove.
        if (c == u'"') aspas = !aspas;
        if (c == sep && !aspas) {
            partes << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    // The last entry has no separator after it; blank ones, such as after a trailing comma, are
    // dropped below.
    partes << atual;
    QStringList r;
    for (const QString& p : partes)
        if (!p.trimmed().isEmpty()) r << p.trimmed();
    return r;
}

QByteArray TVizeMail::MontarMensagem() const {
    QByteArray m;
    const TMailEndereco de{From, FromName};
    m += "From: " + Endereco(de) + "\r\n";
    if (!para_.isEmpty()) m += "To: " + ListaEnderecos(para_) + "\r\n";
    if (!cc_.isEmpty()) m += "Cc: " + ListaEnderecos(cc_) + "\r\n";
    if (!responder_.isEmpty()) m += "Reply-To: " + ListaEnderecos(responder_) + "\r\n";
    m += "Subject: " + CodificarCabecalho(Subject) + "\r\n";
    m += "Date: " + os::RelogioDoProcesso().Agora().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    // The identifier takes the domain after the sender's "@", or localhost when there is none.
    const QString dominio = From.contains(u'@') ? From.section(u'@', 1) : u"localhost"_s;
    m += "Message-ID: <" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '.' +
         QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '@' + dominio.toLatin1() + ">\r\n";
    if (ConfirmacaoLeitura) m += "Disposition-Notification-To: " + Endereco(de) + "\r\n";
    m += "MIME-Version: 1.0\r\n";

    const QString corpo = Body.join(u"\r\n"_s);
    QByteArray texto;
    // The text block starts with its own Content-Type, so it can directly follow the message
    // headers or become the first part of a multipart/mixed message. In the alternative form the
    // plain text comes first, because mail readers show the last version they understand.
    if (IsHTML) {
        const QByteArray f = Fronteira();
        const QString alternativo = AltBody.isEmpty() ? SemMarcacao(corpo) : AltBody;
        texto = "Content-Type: multipart/alternative; boundary=\"" + f + "\"\r\n\r\n";
        texto += "--" + f + "\r\n" + ParteTexto(alternativo, "text/plain");
        texto += "--" + f + "\r\n" + ParteTexto(corpo, "text/html");
        texto += "--" + f + "--\r\n";
    } else {
        // A plain message with no Body falls back to AltBody.
        texto = ParteTexto(corpo.isEmpty() ? AltBody : corpo, "text/plain");
    }
    if (anexos_.isEmpty()) return m + texto;

    // With attachments, an outer multipart holds the text block and then one part for each
    // attachment.
    const QByteArray f = Fronteira();
    m += "Content-Type: multipart/mixed; boundary=\"" + f + "\"\r\n\r\n";
    m += "--" + f + "\r\n" + texto;
    for (const TMailAnexo& a : anexos_) {
        QByteArray dados = a.Dados;
        if (!a.Arquivo.isEmpty()) {
            QFile arq(a.Arquivo);
            // A file that cannot be opened stops the whole message rather than going out without
            // it.
            if (!arq.open(QIODevice::ReadOnly)) throw EVizeMail(u"Anexo não encontrado: "_s + a.Arquivo);
            dados = arq.readAll();
        }
        const QByteArray nome = CodificarCabecalho(a.Descricao);
        // The type comes from the ending of the description, in either case, and never from the
        // content; any other ending is sent as generic binary.
        const QByteArray tipo = a.Descricao.endsWith(u".pdf"_s, Qt::CaseInsensitive)    ? "application/pdf"
                                : a.Descricao.endsWith(u".html"_s, Qt::CaseInsensitive) ? "text/html"
                                : a.Descricao.endsWith(u".jpg"_s, Qt::CaseInsensitive)  ? "image/jpeg"
                                : a.Descricao.endsWith(u".xml"_s, Qt::CaseInsensitive)
                                    ? "application/xml"
                                    : "application/octet-stream";
        m += "--" + f + "\r\n";
        m += "Content-Type: " + tipo + "; name=\"" + nome + "\"\r\n";
        m += "Content-Transfer-Encoding: base64\r\n";
        m += QByteArray("Content-Disposition: ") + (a.Inline ? "inline" : "attachment") + "; filename=\"" +
             nome + "\"\r\n\r\n";
        m += Base64EmLinhas(dados);
    }
    // The two dashes after the boundary close the multipart.
    m += "--" + f + "--\r\n";
    return m;
}

QString TVizeMail::TextoStatus(TMailStatus status) {
    switch (status) {
    case TMailStatus::pmsStartProcess:
        return u"Iniciando processo de envio."_s;
    case TMailStatus::pmsConfigHeaders:
        return u"Configurando o cabeçalho do e-mail."_s;
    case TMailStatus::pmsLoginSMTP:
        return u"Logando no servidor de e-mail."_s;
    case TMailStatus::pmsStartSends:
        return u"Iniciando os envios."_s;
    case TMailStatus::pmsSendTo:
        return u"Processando lista de destinatários."_s;
    case TMailStatus::pmsSendCC:
        return u"Processando lista CC."_s;
    case TMailStatus::pmsSendBCC:
        return u"Processando lista BCC."_s;
    case TMailStatus::pmsSendReplyTo:
        return u"Processando lista ReplyTo."_s;
    case TMailStatus::pmsSendData:
        return u"Enviando dados."_s;
    case TMailStatus::pmsLogoutSMTP:
        return u"Fazendo Logout no servidor de e-mail."_s;
    case TMailStatus::pmsDone:
        return u"Terminando e limpando."_s;
    }
    return {};
}

QString TVizeMail::MensagemSemTls() {
    return u"O e-mail não foi enviado: a configuração de e-mail está sem SSL/TLS e a senha iria pela "
           "rede sem criptografia. Ative SSL ou TLS na configuração de e-mail."_s;
}

void TVizeMail::Send() {
    if (Host.trimmed().isEmpty()) throw EVizeMail(u"Servidor de e-mail não informado."_s);
    if (para_.isEmpty() && cc_.isEmpty() && bcc_.isEmpty())
        throw EVizeMail(u"Nenhum destinatário informado para o e-mail."_s);
    // Refuses to send a password over an open network. Without a user name no login is made, and a
    // relay on this machine is reached without crossing the network, so both may go unencrypted.
    if (!SetSSL && !SetTLS && !Username.isEmpty() && !ServidorNestaMaquina(Host))
        throw EVizeMail(MensagemSemTls());
    Passo(TMailStatus::pmsStartProcess);
    Passo(TMailStatus::pmsConfigHeaders);
    // Built outside the retry loop: a missing attachment fails at once without contacting the
    // server, and each try carries the same date and Message-ID.
    const QByteArray mensagem = MontarMensagem();
    // Zero or a negative setting still means one try. With 3, the first two failures are swallowed
    // and the third is thrown to the caller; tries follow each other without a pause.
    const int tentativas = std::max(1, Tentativas);
    for (int tentativa = 1;; ++tentativa) {
        try {
            EnviarUmaVez(mensagem);
            break;
        } catch (const EVizeMail&) {
            if (tentativa >= tentativas) throw;
        }
    }
    Passo(TMailStatus::pmsLogoutSMTP);
    Passo(TMailStatus::pmsDone);
}

// Makes one complete try with a handle of its own. The Passo calls are made while options are
// being set; connecting, logging in and sending all happen inside easy_perform. A retry therefore
// reports these stages again.
void TVizeMail::EnviarUmaVez(const QByteArray& mensagem) const {
    std::unique_ptr<CURL, TLiberaCurlMail> curl(Curl().easy_init());
    if (!curl) throw EVizeMail(u"Falha ao iniciar o cliente de e-mail"_s);
    CURL* c = curl.get();
    char erro[CURL_ERROR_SIZE] = {};
    // smtps encrypts from the first byte, while smtp starts in the clear and may be upgraded
    // below. SetSSL wins when both options are on.
    const QByteArray url = (SetSSL ? u"smtps://"_s : u"smtp://"_s).toLatin1() + Host.trimmed().toUtf8() +
                           ':' + QByteArray::number(Port);
    Curl().easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    Curl().easy_setopt(c, CURLOPT_URL, url.constData());
    Curl().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The limit covers a single try, so three tries may take three times as long.
    Curl().easy_setopt(c, CURLOPT_TIMEOUT_MS, long(TimeOut));
    Curl().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = CABundle.toLocal8Bit();
    if (!ca.isEmpty()) Curl().easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    // CURLUSESSL_ALL demands the upgrade: if the server does not offer STARTTLS the transfer fails
    // before the login instead of going on in the clear.
    if (SetTLS && !SetSSL) Curl().easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    Curl().easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2)); // the floor
    const QByteArray usuario = Username.toUtf8();
    const QByteArray senha = Password.toUtf8();
    Passo(TMailStatus::pmsLoginSMTP);
    if (!usuario.isEmpty()) {
        Curl().easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        Curl().easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
    }
    // The envelope sender is the bare address; FromName appears only in the message header.
    const QByteArray de = '<' + From.trimmed().toUtf8() + '>';
    Curl().easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
    std::unique_ptr<curl_slist, TLiberaListaMail> destinos;
    curl_slist* lista = nullptr;
    Passo(TMailStatus::pmsStartSends);
    const std::pair<const QList<TMailEndereco>*, TMailStatus> grupos[] = {
        {&para_, TMailStatus::pmsSendTo}, {&cc_, TMailStatus::pmsSendCC}, {&bcc_, TMailStatus::pmsSendBCC}};
    // The envelope decides who receives the message, so the three lists are joined here whatever
    // the headers show.
    for (const auto& [grupo, passo] : grupos) {
        Passo(passo);
        for (const TMailEndereco& e : *grupo) {
            lista = Curl().slist_append(lista, ('<' + e.Email.toUtf8() + '>').constData());
            if (!destinos) destinos.reset(lista); // the head stays the same after the first one
        }
    }
    Passo(TMailStatus::pmsSendReplyTo);
    // curl does not copy this list; destinos keeps it alive until after easy_perform.
    Curl().easy_setopt(c, CURLOPT_MAIL_RCPT, lista);
    // A new position for each call, so a retry sends the message from its beginning.
    TLeitura leitura{&mensagem};
    Curl().easy_setopt(c, CURLOPT_READFUNCTION, LerMensagem);
    Curl().easy_setopt(c, CURLOPT_READDATA, &leitura);
    // Makes curl send the message through the read callback; the size on the next line lets it
    // tell the server how much is coming.
    Curl().easy_setopt(c, CURLOPT_UPLOAD, 1L);
    Curl().easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(mensagem.size()));
    Passo(TMailStatus::pmsSendData);
    const CURLcode r = Curl().easy_perform(c);
    if (r != CURLE_OK) {
        // The server's last reply code, such as 535, is added to the reason; it stays 0, and is
        // left out, when no reply arrived.
        long resposta = 0;
        Curl().easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resposta);
        QString motivo = QString::fromUtf8(erro[0] ? erro : Curl().easy_strerror(r));
        if (resposta > 0) motivo += u" (resposta %1)"_s.arg(resposta);
        throw EVizeMail(u"Falha ao enviar o e-mail: "_s + motivo);
    }
}

} // namespace qelt::net

// The NFC-e QR code (versions 1, 2 and 3) and the consultation address.
#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/modelo/NFe.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "platform/brasil/Windows1252.h"

#include <QCryptographicHash>

namespace qelt::fiscal::nfe {

namespace {

// Encodes to Windows-1252 before the hexadecimal, so "é" becomes the single byte "E9" and not the
// two bytes of UTF-8. With minusculo it is "e9".
QString HexQRCode(const QString& texto, bool minusculo) {
    const QString hex = QString::fromLatin1(br::CodificarWindows1252(texto).toHex().toUpper());
    return minusculo ? hex.toLower() : hex;
}

// Gives 40 uppercase digits for every UF; the lowercase option of HexQRCode does not apply to the
// hash.
QString Sha1QRCode(const QString& texto) {
    return QString::fromLatin1(
        QCryptographicHash::hash(br::CodificarWindows1252(texto), QCryptographicHash::Sha1)
            .toHex()
            .toUpper());
}

// Two places and a point whatever the locale: 1234.5 becomes "1234.50".
QString ValorQRCode(double v) {
    return QString::number(v, 'f', 2);
}

QString AmbienteQRCode(TpcnTipoAmbiente t) {
    return t == taProducao ? QStringLiteral("1") : QStringLiteral("2");
}

// The recipient of the QR code: the foreign identifier, else the digits of the CNPJ/CPF.
QString DestinatarioQRCode(const TNFe& n) {
    // Trimmed first, so an identifier made only of blanks counts as none.
    const QString estrangeiro = n.Dest.idEstrangeiro.trimmed();
    return estrangeiro.isEmpty() ? SomenteDigitos(n.Dest.CNPJCPF) : estrangeiro;
}

} // namespace

// Layouts other than 4.00 give veqr000. For 4.00 the configured version is raised to at least
// veqr100, which relies on the enumeration being declared in ascending order.
TpcnVersaoQrCode TVizeNFe::AjustarVersaoQRCode(TpcnVersaoQrCode AVersaoQRCode, TpcnVersaoDF AVersaoXML) {
    if (AVersaoXML != ve400) return veqr000;
    return std::max(AVersaoQRCode, veqr100);
}

// Here chave is the name of the entry in the address table, such as "URL-QRCode", and not a note's
// access key.
QString TVizeNFe::URLDaTabela(int CUF, TpcnTipoAmbiente TipoAmbiente, const QString& chave,
                              double versaoTabela) {
    return LerURLDeParams(QStringLiteral("NFCe"), CodigoUFToUF(CUF), TipoAmbiente, chave, versaoTabela);
}

QString TVizeNFe::GetURLConsultaNFCe(int CUF, TpcnTipoAmbiente TipoAmbiente, double Versao) {
    const TpcnVersaoQrCode v =
        AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode, VersaoNumeroToVersaoDF(Versao));
    return URLDaTabela(CUF, TipoAmbiente, QStringLiteral("URL-ConsultaNFCe"), VersaoQrCodeToDbl(v));
}

QString TVizeNFe::GetURLQRCode(const TNFe& FNFe) {
    const TpcnVersaoQrCode v =
        AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode, VersaoNumeroToVersaoDF(FNFe.infNFe.Versao));
    if (v == veqr300) return QRCodeV3(FNFe);
    // Whatever is neither version 3 nor version 2 is built in the form of version 1, including the
    // veqr000 of older layouts.
    return QRCodeV1ouV2(v == veqr200 ? 2 : 1, FNFe.Ide.cUF, FNFe.Ide.tpAmb, SomenteDigitos(FNFe.infNFe.ID),
                        DestinatarioQRCode(FNFe), FNFe.Ide.dEmi, FNFe.Total.ICMSTot.vNF,
                        FNFe.Total.ICMSTot.vICMS, FNFe.signature.DigestValue);
}

QString TVizeNFe::GetURLQRCode(int CUF, TpcnTipoAmbiente TipoAmbiente, const QString& AChaveNFe,
                               const QString& Destinatario, const QDateTime& DataHoraEmissao,
                               double ValorTotalNF, double ValorTotalICMS, const QString& DigestValue,
                               double VersaoNFe) {
    const TpcnVersaoQrCode v =
        AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode, VersaoNumeroToVersaoDF(VersaoNFe));
    return QRCodeV1ouV2(v == veqr200 ? 2 : 1, CUF, TipoAmbiente, SomenteDigitos(AChaveNFe), Destinatario,
                        DataHoraEmissao, ValorTotalNF, ValorTotalICMS, DigestValue);
}

QString TVizeNFe::QRCodeV1ouV2(int versaoQR, int CUF, TpcnTipoAmbiente TipoAmbiente, const QString& chave,
                               const QString& destinatario, const QDateTime& dhEmi, double vNF, double vICMS,
                               const QString& digest) {
    const TGeralConfNFe& g = Configuracoes().Geral();
    // No stand-in secret: a QR code hashed without the shop's own CSC is refused.
    if (g.CSC().isEmpty() || g.IdCSC().trimmed().isEmpty())
        throw EVizeNFeException(QStringLiteral("CSC e Id do CSC da NFC-e não informados."));
    const bool minusculo = CUF == 35 || CUF == 41 || CUF == 50;
    // The conversion drops leading zeros, so "000001" and "1" are the same id. Version 1 pads it
    // back to six digits below, while version 2 writes it bare.
    const qint64 id = g.IdCSC().toLongLong();
    const QString base = URLDaTabela(CUF, TipoAmbiente, QStringLiteral("URL-QRCode"), versaoQR);
    const QString amb = AmbienteQRCode(TipoAmbiente);
    if (versaoQR == 1) {
        const QString idTexto = QString::number(id).rightJustified(6, u'0');
        const QString dh = dhEmi.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
                           TNFeW::FusoHorarioUF(CodigoUFToUF(CUF), dhEmi);
        QString p = QStringLiteral("chNFe=") + chave + QStringLiteral("&nVersao=100&tpAmb=") + amb;
        // Without a recipient the parameter is left out altogether, and so it is absent from the
        // hashed text too.
        if (!destinatario.isEmpty()) p += QStringLiteral("&cDest=") + destinatario;
        p += QStringLiteral("&dhEmi=") + HexQRCode(dh, minusculo) + QStringLiteral("&vNF=") +
             ValorQRCode(vNF) + QStringLiteral("&vICMS=") + ValorQRCode(vICMS) + QStringLiteral("&digVal=") +
             HexQRCode(digest, minusculo) + QStringLiteral("&cIdToken=");
        // p already ends in "&cIdToken=", so the id and then the CSC follow it directly. The CSC
        // enters the hash but is not written to the address; any change to p must come before this
        // line.
        const QString hash = Sha1QRCode(p + idTexto + g.CSC());
        return base + (base.contains(u'?') ? u'&' : u'?') + p + idTexto + QStringLiteral("&cHashQRCode=") +
               hash;
    }
    const QString idTexto = QString::number(id);
    QString p = chave + QStringLiteral("|2|") + amb + u'|';
    // The 35th digit of the key, its emission type, chooses the form. With a 9, the day, the total
    // and the digest are added: day 5 and 10 reais give "05|10.00|" before the digest. A key
    // shorter than 35 digits takes the short form.
    if (chave.mid(34, 1) == u'9')
        p += QString::number(dhEmi.date().day()).rightJustified(2, u'0') + u'|' + ValorQRCode(vNF) + u'|' +
             HexQRCode(digest, minusculo) + u'|';
    // p ends in a separator, but none stands between the id and the CSC in the hashed text. In the
    // address the hash takes the place of the CSC, after a "|".
    const QString hash = Sha1QRCode(p + idTexto + g.CSC());
    return base + (base.contains(QLatin1String("?p=")) ? QString() : QStringLiteral("?p=")) + p + idTexto +
           u'|' + hash;
}

// Unlike the earlier versions it needs no CSC. The plain form is just key, version and
// environment; the longer form, chosen by the same digit of the key, is signed through SSL().
QString TVizeNFe::QRCodeV3(const TNFe& FNFe) {
    const QString chave = SomenteDigitos(FNFe.infNFe.ID);
    QString texto = chave + QStringLiteral("|3|") + AmbienteQRCode(FNFe.Ide.tpAmb);
    if (chave.mid(34, 1) == u'9') {
        const QString estrangeiro = FNFe.Dest.idEstrangeiro.trimmed();
        const QString digitos = SomenteDigitos(FNFe.Dest.CNPJCPF);
        // The recipient's type follows from what is filled: 14 digits give "1", 11 digits "2" and
        // a foreign identifier alone "3". With no recipient both fields stay empty but keep their
        // separators, so the positions do not shift.
        QString tipo = estrangeiro.isEmpty() ? QString() : QStringLiteral("3");
        if (digitos.size() == 11) tipo = QStringLiteral("2");
        if (digitos.size() == 14) tipo = QStringLiteral("1");
        texto += u'|' + QString::number(FNFe.Ide.dEmi.date().day()).rightJustified(2, u'0') + u'|' +
                 ValorQRCode(FNFe.Total.ICMSTot.vNF) + u'|' + tipo + u'|' +
                 (estrangeiro.isEmpty() ? digitos : estrangeiro);
        // The signature covers the text up to the recipient, without the separator that is added
        // after it. A field added later would not be covered by it.
        const QByteArray assinatura =
            SSL().CalcHash(br::CodificarWindows1252(texto), dgstSHA1, outBase64, true);
        texto += u'|' + QString::fromLatin1(assinatura);
    }
    const QString base = URLDaTabela(FNFe.Ide.cUF, FNFe.Ide.tpAmb, QStringLiteral("URL-QRCode"), 3);
    // The table's address may already carry "?p=", and it must not appear twice.
    return base + (base.contains(QLatin1String("?p=")) ? QString() : QStringLiteral("?p=")) + texto;
}

} // namespace qelt::fiscal::nfe

/*
 * Puts one facade in front of three replaceable back-ends (certificate and digests, HTTP
 * transport, XML signing) and keeps the settings they share. Setting a certificate source clears
 * its rivals and unloads the certificate, so the next use loads from the new source. Signing,
 * digest and validation calls check their input here and hand the work to a back-end. Enviar
 * either runs the exchange on the calling thread under the send lock or gives it to a
 * TDFeSendThread and polls until a deadline. A worker not done by then is parked in abandonadas_,
 * which the destructor empties first.
 */
#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/xml/GeradorTexto.h"

#include "fiscal/core/certificados/DFeOpenSSL.h"
#include "fiscal/core/certificados/DFeSSLXmlSignLibXml2.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/Validador.h"
#include "fiscal/core/webservices/DFeHttpOpenSSL.h"
#include "fiscal/core/webservices/DFeSendThread.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

namespace qelt::fiscal {

namespace {

// Being noreturn, it lets the Windows-only cases of the setters below stand without a break and
// not run into the next case.
[[noreturn]] void SomenteWindows(const char* escolha) {
    throw EVizeDFeException(
        QStringLiteral("Suporte a \"") + QLatin1String(escolha) +
        QStringLiteral("\" disponível apenas em MSWINDOWS; indisponível nesta plataforma"));
}

} // namespace

// The base-class back-ends match the cryNone, httpNone and xsNone defaults of the fields. The
// setters return early on an unchanged choice, so they rely on this match.
TDFeSSL::TDFeSSL()
    : crypt_(std::make_unique<TDFeSSLCryptClass>(*this)), http_(std::make_unique<TDFeSSLHttpClass>(*this)),
      xmlSign_(std::make_unique<TDFeSSLXmlSignClass>(*this)), trava_(std::make_shared<std::mutex>()) {}

// The workers were given a pointer to this facade, so they have to be gone before the certificate
// and the back-ends are.
TDFeSSL::~TDFeSSL() {
    // Abandoned sends were aborted; their threads end shortly and are joined here.
    abandonadas_.clear();
    // An exception leaving a destructor would end the program, so a failing unload is swallowed.
    try {
        DescarregarCertificado();
    } catch (...) {
    }
}

// Refused choices throw before crypt_ is touched. A new back-end starts with no certificate
// loaded, but the sources and the password live in the facade, so its first load finds them.
void TDFeSSL::SetSSLCryptLib(TSSLCryptLib valor) {
    if (valor == sslCryptLib_) return;
    switch (valor) {
    case cryCapicom:
        throw EVizeDFeException(
            QStringLiteral("Suporte a libCapicom foi desativado por compilação {$DEFINE DFE_SEM_CAPICOM}"));
    case cryWinCrypt:
        SomenteWindows("cryWinCrypt");
    case cryOpenSSL:
        crypt_.reset();
        crypt_ = std::make_unique<TDFeOpenSSL>(*this);
        break;
    case cryNone:
        crypt_.reset();
        crypt_ = std::make_unique<TDFeSSLCryptClass>(*this);
        break;
    }
    sslCryptLib_ = valor;
}

void TDFeSSL::SetSSLHttpLib(TSSLHttpLib valor) {
    if (valor == sslHttpLib_) return;
    switch (valor) {
    case httpWinINet:
        SomenteWindows("httpWinINet");
    case httpWinHttp:
        SomenteWindows("httpWinHttp");
    case httpIndy:
        SomenteWindows("httpIndy");
    case httpOpenSSL:
    case httpNone:
        break;
    }
    http_.reset();
    // CriarSSLHttpClass reads sslHttpLib_, so the field is set before the call; the other order
    // would build a back-end of the previous kind.
    sslHttpLib_ = valor;
    http_ = CriarSSLHttpClass();
}

std::unique_ptr<TDFeSSLHttpClass> TDFeSSL::CriarSSLHttpClass() {
    if (sslHttpLib_ == httpOpenSSL) return std::make_unique<TDFeHttpOpenSSL>(*this);
    return std::make_unique<TDFeSSLHttpClass>(*this);
}

// Follows the order of SetSSLCryptLib: a refused kind throws while xmlSign_ and sslXmlSignLib_ are
// still unchanged.
void TDFeSSL::SetSSLXmlSignLib(TSSLXmlSignLib valor) {
    if (valor == sslXmlSignLib_) return;
    switch (valor) {
    case xsXmlSec:
        throw EVizeDFeException(
            QStringLiteral("Suporte a \"xsXmlSec\" foi desativado por compilação {$DEFINE "
                           "DFE_SEM_OPENSSL} ou {$DEFINE DFE_SEM_XMLSEC}"));
    case xsMsXml:
        throw EVizeDFeException(
            QStringLiteral("Suporte a \"xsMsXml\" foi desativado por compilação {$DEFINE DFE_SEM_MSXML}"));
    case xsMsXmlCapicom:
        throw EVizeDFeException(
            QStringLiteral("Suporte a \"xsMsXmlCapicom\" disponível apenas em MSWINDOWS, e "
                           "sem a diretiva de compilação {$DEFINE DFE_SEM_MSXML}"));
    case xsLibXml2:
        xmlSign_.reset();
        xmlSign_ = std::make_unique<TDFeSSLXmlSignLibXml2>(*this);
        break;
    case xsNone:
        xmlSign_.reset();
        xmlSign_ = std::make_unique<TDFeSSLXmlSignClass>(*this);
        break;
    }
    sslXmlSignLib_ = valor;
}

// Certificate sources -------------------------------------------------------------------

void TDFeSSL::SetArquivoPFX(const QString& valor) {
    if (valor == arquivoPFX_) return;
    arquivoPFX_ = valor;
    // An empty value blanks this source alone; the other sources and a loaded certificate stay.
    if (valor.isEmpty()) return;
    // urlPFX_ is kept on purpose: a path set together with an address is the local cache of that
    // download, not a rival source.
    numeroSerie_.clear();
    dadosPFX_.clear();
    DescarregarCertificado();
}

// Non-empty new bytes replace the other three sources. The loaders count on this: once a file or
// download has been read into DadosPFX, later loads take the bytes from memory and go back to
// neither disk nor network. Bytes equal to the current ones change nothing and do not unload.
void TDFeSSL::SetDadosPFX(const QByteArray& valor) {
    if (valor == dadosPFX_) return;
    dadosPFX_ = valor;
    if (valor.isEmpty()) return;
    arquivoPFX_.clear();
    urlPFX_.clear();
    numeroSerie_.clear();
    DescarregarCertificado();
}

void TDFeSSL::SetURLPFX(const QString& valor) {
    if (valor == urlPFX_) return;
    urlPFX_ = valor;
    if (valor.isEmpty()) return;
    // arquivoPFX_ stays, since it serves as the cache file for this address.
    numeroSerie_.clear();
    dadosPFX_.clear();
    DescarregarCertificado();
}

void TDFeSSL::SetNumeroSerie(const QString& valor) {
    // Normalised before the comparison, so "01 ab 2c" is stored as "01AB2C" and setting either
    // spelling again keeps the loaded certificate.
    QString normal = valor;
    normal.remove(u' ');
    normal = normal.toUpper().trimmed();
    if (normal == numeroSerie_) return;
    numeroSerie_ = normal;
    if (normal.isEmpty()) return;
    arquivoPFX_.clear();
    dadosPFX_.clear();
    urlPFX_.clear();
    DescarregarCertificado();
}

// XORs the text with the key, repeated as often as needed. For text without zero bytes the same
// call masks and unmasks: with key byte 0x33, 0x61 becomes 0x52 and then 0x61 again.
QByteArray TDFeSSL::ScrambleSenha(const QByteArray& texto) const {
    if (texto.isEmpty() || senhaChave_.isEmpty()) return texto;
    QByteArray r = texto;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const char k = senhaChave_.at(i % senhaChave_.size());
        // A byte equal to its key byte would turn into zero, so it is left as it is, in both
        // directions.
        if (r.at(i) != k) r[i] = static_cast<char>(r.at(i) ^ k);
    }
    return r;
}

QByteArray TDFeSSL::Senha() const {
    return ScrambleSenha(senhaScrambled_);
}

void TDFeSSL::SetSenha(const QByteArray& valor) {
    // Masking the new value with the current key tells whether the password is the same without
    // unmasking the stored one. An unchanged password keeps the certificate loaded.
    if (!senhaChave_.isEmpty() && ScrambleSenha(valor) == senhaScrambled_) return;
    // a mask for the password kept in memory, not a cipher: random, not the time of day
    senhaChave_ = QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    // ScrambleSenha uses senhaChave_, so the new key has to be in place before the password is
    // masked.
    senhaScrambled_ = ScrambleSenha(valor);
    DescarregarCertificado();
}

// Certificate ---------------------------------------------------------------------------

void TDFeSSL::CarregarCertificado() {
    crypt_->CarregarCertificado();
}

void TDFeSSL::CarregarCertificadoSeNecessario() {
    if (!CertificadoLido()) CarregarCertificado();
}

void TDFeSSL::DescarregarCertificado() {
    // crypt_ is null for a moment while SetSSLCryptLib swaps back-ends, hence the test here and in
    // CertificadoLido.
    if (crypt_) crypt_->DescarregarCertificado();
}

bool TDFeSSL::CertificadoLido() const {
    return crypt_ && crypt_->CertificadoLido();
}

void TDFeSSL::LerCertificadosStore() {
    crypt_->LerCertificadosStore();
}

QString TDFeSSL::SelecionarCertificado() {
    const QString serie = crypt_->SelecionarCertificado();
    // An empty serial number means nothing was chosen. The load goes by the sources set in the
    // facade, not by the returned text.
    if (!serie.isEmpty()) CarregarCertificado();
    return serie;
}

bool TDFeSSL::CarregarCertificadoPublico(const QByteArray& DadosX509Base64) {
    // The previous certificate goes first, so even an empty argument, which returns false, leaves
    // none loaded.
    DescarregarCertificado();
    if (DadosX509Base64.isEmpty()) return false;
    return crypt_->CarregarCertificadoPublico(DadosX509Base64);
}

// Throws when document and certificate belong to different companies. It returns silently when
// either number does not have 14 digits, as with an 11-digit CPF. The document is tested first
// because CertCNPJ may have to load the certificate.
void TDFeSSL::ValidarCNPJCertificado(const QString& CNPJDocumento) {
    const QString documento = SomenteDigitos(CNPJDocumento);
    if (documento.size() != 14) return;
    const QString certificado = SomenteDigitos(CertCNPJ());
    if (certificado.size() != 14) return;
    const QString erro = ValidarDocCNPJ(documento);
    if (!erro.isEmpty()) throw EVizeDFeException(QStringLiteral("Erro CNPJ Documento: ") + erro);
    // The first 8 digits identify the company and the next 4 the branch, so a certificate for
    // 12345678000195 also serves a document whose number starts with 12345678 but has another
    // branch.
    if (documento.left(8) != certificado.left(8))
        throw EVizeDFeException(
            QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
}

void* TDFeSSL::CertContextWinApi() {
    return crypt_->GetCertContextWinApi();
}
// This getter and those after it load the certificate on demand in the back-end, so a first call
// may read a file or address and may throw.
QString TDFeSSL::CertNumeroSerie() {
    return crypt_->CertNumeroSerie();
}
QString TDFeSSL::CertCertificadora() {
    return crypt_->CertCertificadora();
}
QString TDFeSSL::CertIssuerName() {
    return crypt_->CertIssuerName();
}
QString TDFeSSL::CertSubjectName() {
    return crypt_->CertSubjectName();
}
QString TDFeSSL::CertRazaoSocial() {
    return crypt_->CertRazaoSocial();
}
QString TDFeSSL::CertCNPJ() {
    return crypt_->CertCNPJ();
}
QDateTime TDFeSSL::CertDataVenc() {
    return crypt_->CertDataVenc();
}
TSSLTipoCertificado TDFeSSL::CertTipo() {
    return crypt_->CertTipo();
}

// XML -----------------------------------------------------------------------------------

QByteArray TDFeSSL::Assinar(const QByteArray& ConteudoXML, const QString& docElement,
                            const QString& infElement, const QString& SignatureNode,
                            const QString& SelectionNamespaces, const QString& IdSignature,
                            const QString& IdAttr, const QString& IdSignatureValue) {
    QByteArray declaracao;
    // Only the first 50 bytes are searched, enough for the usual 38-byte UTF-8 declaration, so an
    // "encoding" deep in the body is not taken for one.
    const QByteArray inicio = ConteudoXML.left(50).toLower();
    const qsizetype enc = inicio.indexOf("encoding");
    if (enc >= 0 && inicio.indexOf("utf-8", enc) >= 0) {
        const qsizetype a = ConteudoXML.indexOf("<?");
        const qsizetype b = a >= 0 ? ConteudoXML.indexOf("?>", a) : -1;
        // The 2 takes in the closing "?>": with a = 0 and b = 36 the piece is 38 bytes long.
        if (b >= 0) declaracao = ConteudoXML.mid(a, b + 2 - a);
    }

    QByteArray resultado;
    bool trocado = false;
    if (AntesDeAssinar) {
        QByteArray copia = ConteudoXML;
        AntesDeAssinar(copia, docElement, infElement, SignatureNode, SelectionNamespaces, IdSignature);
        // A changed copy counts as the finished result and the signing back-end is not called; an
        // untouched copy falls through to it.
        if (copia != ConteudoXML) {
            resultado = copia;
            trocado = true;
        }
    }
    if (!trocado)
        resultado = xmlSign_->Assinar(ConteudoXML, docElement, infElement, SignatureNode, SelectionNamespaces,
                                      IdSignature, IdAttr, IdSignatureValue);

    // The result must carry the caller's declaration byte for byte. It is added in front when
    // missing and swapped in place when it differs. Input without a UTF-8 declaration leaves the
    // result as it came.
    if (!declaracao.isEmpty()) {
        const qsizetype a = resultado.indexOf("<?");
        const qsizetype b = a >= 0 ? resultado.indexOf("?>", a) : -1;
        if (a < 0 || b < 0)
            resultado.prepend(declaracao);
        else if (resultado.mid(a, b + 2 - a) != declaracao)
            resultado = resultado.left(a) + declaracao + resultado.mid(b + 2);
    }
    return resultado;
}

// A missing schema is a caller's error and throws; the verdict on the document comes back as the
// result, with its text in MsgErro.
bool TDFeSSL::Validar(const QByteArray& ConteudoXML, const QString& ArqSchema, QString& MsgErro) {
    if (ArqSchema.isEmpty()) throw EVizeDFeException(QStringLiteral("Arquivo de Schema não especificado"));
    if (!QFileInfo::exists(ArqSchema))
        throw EVizeDFeException(QStringLiteral("Arquivo \r\n") + ArqSchema +
                                QStringLiteral("\r\nNão encontrado"));
    MsgErro.clear();
    return xmlSign_->Validar(ConteudoXML, ArqSchema, MsgErro);
}

bool TDFeSSL::VerificarAssinatura(const QByteArray& ConteudoXML, QString& MsgErro, const QString& infElement,
                                  const QString& SignatureNode, const QString& SelectionNamespaces,
                                  const QString& IdSignature, const QString& IdAttr) {
    // Cleared first so that text from an earlier call is not read as this one's error.
    MsgErro.clear();
    return xmlSign_->VerificarAssinatura(ConteudoXML, MsgErro, infElement, SignatureNode, SelectionNamespaces,
                                         IdSignature, IdAttr);
}

// Hashes --------------------------------------------------------------------------------

QByteArray TDFeSSL::CalcHash(QIODevice* AStream, TSSLDgst Digest, TSSLHashOutput Saida, bool Assina) {
    if (!AStream) throw EVizeDFeException(QStringLiteral("Stream inválido"));
    // Empty input is refused, so the overloads and CalcHashArquivo throw for an empty string, list
    // or file too.
    if (AStream->size() == 0) throw EVizeDFeException(QStringLiteral("Stream vazio"));
    const QByteArray bruto = crypt_->CalcHash(*AStream, Digest, Assina);
    switch (Saida) {
    case outHexa:
        // A 20-byte SHA-1 digest comes out as 40 uppercase hex digits, or as 28 characters in
        // Base64.
        return bruto.toHex().toUpper();
    case outBase64:
        return bruto.toBase64().trimmed();
    case outBinary:
        break;
    }
    return bruto;
}

QByteArray TDFeSSL::CalcHash(const QByteArray& BinaryString, TSSLDgst Digest, TSSLHashOutput Saida,
                             bool Assina) {
    // QBuffer works on a non-const array that must outlive it, hence the local declared before the
    // buffer.
    QByteArray dados = BinaryString;
    QBuffer b(&dados);
    b.open(QIODevice::ReadOnly);
    return CalcHash(&b, Digest, Saida, Assina);
}

QByteArray TDFeSSL::CalcHash(const QStringList& AStringList, TSSLDgst Digest, TSSLHashOutput Saida,
                             bool Assina) {
    // A string list saves as its lines, each ended by CR LF.
    QByteArray dados;
    // The list "a", "b" is hashed as the 6 bytes "a\r\nb\r\n". A list with no items yields no
    // bytes and is refused as an empty stream.
    for (const QString& linha : AStringList)
        dados += linha.toUtf8() + "\r\n";
    return CalcHash(dados, Digest, Saida, Assina);
}

QByteArray TDFeSSL::CalcHashArquivo(const QString& NomeArquivo, TSSLDgst Digest, TSSLHashOutput Saida,
                                    bool Assina) {
    QFile f(NomeArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EVizeDFeException(QStringLiteral("Arquivo: ") + NomeArquivo +
                                QStringLiteral(" não encontrado"));
    return CalcHash(&f, Digest, Saida, Assina);
}

bool TDFeSSL::ValidarHash(QIODevice* AStream, TSSLDgst Digest, const QByteArray& Hash, bool Assinado) {
    if (!AStream) throw EVizeDFeException(QStringLiteral("Stream inválido"));
    if (AStream->size() == 0) throw EVizeDFeException(QStringLiteral("Stream vazio"));
    if (Hash.isEmpty()) throw EVizeDFeException(QStringLiteral("Hash vazio"));
    // Hash goes on exactly as given; no hex or Base64 is decoded here.
    return crypt_->ValidarHash(*AStream, Digest, Hash, Assinado);
}

bool TDFeSSL::ValidarHash(const QByteArray& SourceString, TSSLDgst Digest, const QByteArray& Hash,
                          bool Assinado) {
    QByteArray dados = SourceString;
    QBuffer b(&dados);
    b.open(QIODevice::ReadOnly);
    return ValidarHash(&b, Digest, Hash, Assinado);
}

bool TDFeSSL::ValidarHash(const QStringList& AStringList, TSSLDgst Digest, const QByteArray& Hash,
                          bool Assinado) {
    QByteArray dados;
    // The lines must be joined just as in CalcHash, or a digest made there would not match here.
    for (const QString& linha : AStringList)
        dados += linha.toUtf8() + "\r\n";
    return ValidarHash(dados, Digest, Hash, Assinado);
}

QByteArray TDFeSSL::CalcHMAC(const QByteArray& BinaryString, const QByteArray& AKey, TSSLDgst Digest) {
    // RFC 2104 block: 64 bytes, 128 for SHA-512.
    const int kBloco = Digest == dgstSHA512 ? 128 : 64;
    QByteArray chave = AKey;
    // A key longer than the block is replaced by its digest: 100 bytes under SHA-1 become 20,
    // which the next line pads with zeros to 64.
    if (chave.size() > kBloco) chave = CalcHash(chave, Digest, outBinary);
    chave = chave.leftJustified(kBloco, '\0', true);
    QByteArray interno(kBloco, '\x36'), externo(kBloco, '\x5C');
    for (int i = 0; i < kBloco; ++i) {
        interno[i] = static_cast<char>(interno.at(i) ^ chave.at(i));
        externo[i] = static_cast<char>(externo.at(i) ^ chave.at(i));
    }
    // Both passes need raw bytes, so outBinary overrides the hex default. The inner input starts
    // with a full block, so an empty message does not hit the empty-stream error.
    return CalcHash(externo + CalcHash(interno + BinaryString, Digest, outBinary), Digest, outBinary);
}

// HTTP ----------------------------------------------------------------------------------

QByteArray TDFeSSL::Enviar(QByteArray& ConteudoXML, const QString& AURL, const QString& ASoapAction,
                           QString AMimeType, const QString& AAuthorizationHeader, bool AValidateReturnCode) {
    // Done before the two ways of sending part, so a certificate that cannot be loaded throws
    // here, on the calling thread.
    if (useCertificateHTTP_) CarregarCertificadoSeNecessario();
    if (AMimeType.isEmpty()) AMimeType = QStringLiteral("application/soap+xml; charset=utf-8");

    if (!TimeOutPorThread) {
        // Held for the whole exchange, because the send threads of this facade share the same
        // lock.
        std::lock_guard<std::mutex> g(*trava_);
        return http_->Enviar(ConteudoXML, AURL, ASoapAction, AMimeType, AAuthorizationHeader,
                             AValidateReturnCode);
    }

    // Threads abandoned earlier that have ended are let go.
    std::erase_if(abandonadas_, [](const std::unique_ptr<TDFeSendThread>& t) { return t->Terminated(); });
    // The division keeps whole seconds: a TimeOut of 5000 waits 5 s and 1500 waits 1 s.
    const QDateTime prazo = Relogio->Agora().addSecs(TimeOut / 1000);
    auto envio = std::make_unique<TDFeSendThread>(this, ConteudoXML, AURL, ASoapAction, AMimeType);
    const QDateTime inicio = Relogio->Agora();
    bool parou = false;
    while (!envio->Done() && Relogio->Agora() <= prazo) {
        Relogio->Esperar(50);
        // Asked after each 50 ms pause while the worker is still busy. It gets whole seconds, so
        // the same number arrives many times in a row.
        if (AoAguardar && !envio->Done() && !AoAguardar(static_cast<int>(inicio.secsTo(Relogio->Agora())))) {
            parou = true;
            break;
        }
    }
    // The facade reports the codes of the exchange the worker ran; a worker left at the
    // deadline ran out of time.
    const bool feito = envio->Done();
    // Response and error text are copied now because envio is empty once it has been moved into
    // abandonadas_.
    const QByteArray resultado = envio->Response();
    const QString erro = envio->ExceptMessage();
    // The worker's exchange did not go through http_, yet HTTPResultCode and InternalErrorCode
    // read from there, so the codes are copied over.
    if (feito)
        http_->DefinirCodigos(envio->HTTPResultCode(), envio->InternalErrorCode());
    else
        http_->DefinirCodigos(0, kErroInternoTimeOut);
    // Destroying the worker here would make the caller wait for its thread to end. It is told to
    // abort and kept until a later send or the destructor lets it go.
    if (!feito) {
        envio->Abort();
        abandonadas_.push_back(std::move(envio));
    }
    // A worker's own error comes before the time-out messages, as it says more about the cause.
    if (!erro.isEmpty()) throw EVizeDFeException(QStringLiteral("Erro na thread de envio: ") + erro);
    // a stopped wait is a time-out to the callers: the note may have reached the server
    if (parou)
        throw EVizeDFeException(QStringLiteral("Timeout - Não foi possível obter a resposta do servidor: a "
                                               "espera foi interrompida."));
    // Also reached when the worker finished without an error but brought no body.
    if (resultado.isEmpty())
        throw EVizeDFeException(QStringLiteral("Timeout - Não foi possível obter a resposta do servidor"));
    return resultado;
}

void TDFeSSL::HTTPMethod(const QString& AMethod, const QString& AURL) {
    http_->HTTPMethod(AMethod, AURL);
}

QByteArray TDFeSSL::HTTPGet(const QString& AURL) {
    // Starts from a clean back-end, so nothing of an earlier exchange is returned. The status is
    // not judged here; callers check HTTPResultCode.
    http_->Clear();
    http_->HTTPMethod(QStringLiteral("GET"), AURL);
    return http_->DataResp;
}

QByteArray TDFeSSL::HTTPPost(const QByteArray& ADataToSend, const QString& AURL) {
    http_->Clear();
    // Filled after Clear, so that the clearing cannot take the new body with it.
    http_->DataReq = ADataToSend;
    http_->HTTPMethod(QStringLiteral("POST"), AURL);
    return http_->DataResp;
}

} // namespace qelt::fiscal

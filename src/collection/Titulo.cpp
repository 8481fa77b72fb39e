/*
 * Keeps one boleto title consistent: its setters check or normalise values against the bank and
 * beneficiary of the owning component, and the protest and credit-bureau dates follow the due
 * date. Most checks ask the owner's bank at the moment of the call, so the bank must be chosen
 * first, and the carteira before the nosso número, whose width depends on it. The nosso número and
 * the PIX data fall back on the stored web-service answer when the title has none of its own.
 * Printing, PDF and e-mail look up the title's place in the component's list and hand the work to
 * the component.
 */
#include "collection/Titulo.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "pix/PIXQRCode.h"
#include "pix/PixException.h"
#include "platform/brasil/Texto.h"

#include <QFile>
#include <algorithm>
#include <utility>

namespace qelt::collection {

void TVizeBoletoPIXQRCode::PIXQRCodeDinamico(const QString& AURL, const QString& ATXID,
                                             TVizeTitulo* ATitulo) {
    if (AURL.trimmed().isEmpty() || ATXID.trimmed().isEmpty())
        throw EVizeBoleto(QStringLiteral("URL e TXID é obrigatório!"));
    const TVizeCedente& cedente = ATitulo->VIZeBoleto()->Cedente();
    // The PIX library's BR Code: names cut to the field sizes, plain ASCII, CRC at the end.
    pix::TVizePIXQRCodeDinamico brCode;
    brCode.SetIgnoreErrors(true);
    try {
        brCode.SetMerchantName(cedente.Nome);
        brCode.SetMerchantCity(cedente.Cidade);
        brCode.SetPostalCode(PadLeft(OnlyNumber(cedente.CEP), 8, u'0')); // a formatted CEP keeps its 8 digits
        brCode.SetURL(AURL);
        // emv changes only once the whole code is built, and url and txId only after the try, so a
        // failure leaves all three as they were.
        emv = brCode.AsString();
    } catch (const pix::EVizePixException& e) { // a value too long for its field
        // Callers need to catch only EVizeBoleto; the PIX exception stays nested inside it.
        std::throw_with_nested(EVizeBoleto({}, {}, e));
    }
    url = AURL;
    txId = ATXID;
}

QString TVizeOcorrencia::CodigoBanco() const {
    if (!CodigoDesconhecido.isEmpty()) return CodigoDesconhecido;
    return fTitulo->VIZeBoleto()->Banco().TipoOcorrenciaToCod(Tipo);
}

QString TVizeOcorrencia::Descricao() const {
    if (!CodigoDesconhecido.isEmpty())
        return QStringLiteral("Ocorrência %1 não identificada").arg(CodigoDesconhecido);
    return fTitulo->VIZeBoleto()->Banco().TipoOcorrenciaToDescricao(Tipo);
}

TVizeTitulo::TVizeTitulo(TVizeBoleto* owner)
    : TVizeTitulo(owner, owner->Banco().LocalPagamento(), AgoraBoleto()) {}

// CarteiraEnvio and CaracTitulo are taken from the beneficiary once, so later changes there do not
// reach titles already made. The initialisers read owner because fVIZeBoleto is declared after
// those members and is not yet set when they run.
TVizeTitulo::TVizeTitulo(TVizeBoleto* owner, const QString& localPagamento, const QDateTime& processamento)
    : LocalPagamento(localPagamento), DataProcessamento(processamento),
      CarteiraEnvio(owner->Cedente().ResponEmissao == tbCliEmite ? tceCedente : tceBanco),
      CaracTitulo(owner->Cedente().CaracTitulo), fVIZeBoleto(owner) {}

// The width may vary with the carteira, the number itself and the agreement. It is applied when
// the number is set; changing the carteira later does not pad a stored number again.
int TVizeTitulo::TamanhoMaximoNossoNumero(const QString& nossoNumero) const {
    return fVIZeBoleto->Banco().CalcularTamMaximoNossoNumero(fCarteira, nossoNumero,
                                                             fVIZeBoleto->Cedente().Convenio);
}

void TVizeTitulo::SetNossoNumero(QStringView value) {
    // Input with other characters comes back here reduced to its digits, so the length check
    // counts digits alone. With a width of 8, "123-4" becomes "1234" and is stored as "00001234".
    if (!std::all_of(value.begin(), value.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return SetNossoNumero(br::SomenteDigitos(value.toString()));
    const int maximo = TamanhoMaximoNossoNumero(value.toString());
    if (value.size() > maximo)
        throw EVizeBoleto(QStringLiteral("Tamanho Máximo do Nosso Número é: %1").arg(maximo));
    // With a width of zero only an empty value gets this far, since a longer one was refused
    // above.
    if (maximo <= 0) {
        fNossoNumero = QString();
        return;
    }
    // An empty value is padded too, giving a number of zeros only, which NossoNumero() treats as
    // not yet assigned.
    fNossoNumero = QString(maximo - value.size(), u'0').append(value);
}

TVizeBoletoRetornoWS& TVizeTitulo::RetornoWeb() {
    if (!fRetornoWeb) fRetornoWeb = std::make_unique<TVizeBoletoRetornoWS>();
    return *fRetornoWeb;
}

void TVizeTitulo::LimparRetornoWeb() {
    fRetornoWeb.reset();
}

// Titles without an answer share one empty object, so reading never allocates. A reference taken
// from it does not follow an answer made later.
const TVizeBoletoRetornoWS& TVizeTitulo::RetornoWeb() const {
    static const TVizeBoletoRetornoWS kVazio;
    return fRetornoWeb ? *fRetornoWeb : kVazio;
}

QString TVizeTitulo::NossoNumero() {
    const int maximo = TamanhoMaximoNossoNumero(fNossoNumero);
    // Unassigned means a single "0" or zeros over the full width. With a width of 8, "00000000"
    // qualifies, but an empty number or "0000" does not and is returned as it stands.
    const bool zerado = fNossoNumero == u"0" || (maximo > 0 && fNossoNumero.size() == maximo &&
                                                 std::all_of(fNossoNumero.cbegin(), fNossoNumero.cend(),
                                                             [](QChar c) { return c == u'0'; }));
    // as_const picks the const overload; the other one would create an answer just for this look.
    const QString& daWeb = std::as_const(*this).RetornoWeb().DadosRet.TituloRet.NossoNumero;
    // The answer's number is stored as received, without the padding and length check of
    // SetNossoNumero, and later reads return it.
    if (zerado && !daWeb.isEmpty()) fNossoNumero = daWeb;
    return fNossoNumero;
}

void TVizeTitulo::SetCarteira(const QString& value) {
    if (value == fCarteira) return;
    fCarteira = value;
    // Digits up to the bank's width, not all zeros, padded as they stand are the padded number.
    const int largura = fVIZeBoleto->Banco().TamanhoCarteira();
    if (!value.isEmpty() && value.size() <= largura &&
        std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }) &&
        std::any_of(value.cbegin(), value.cend(), [](QChar c) { return c != u'0'; })) {
        if (value.size() < largura) fCarteira = PadLeft(value, largura, u'0');
        return;
    }
    // Takes what the quick path refused, such as spaces or surplus zeros: with a width of 3, " 17
    // " becomes "017" and "0012" becomes "012". Letters, zero, negative or overflowing values stay
    // as given.
    bool ok = false;
    const qint64 numero = value.trimmed().toLongLong(&ok);
    if (ok && numero > 0)
        fCarteira = PadLeft(QString::number(numero), fVIZeBoleto->Banco().TamanhoCarteira(), u'0');
}

void TVizeTitulo::SetCodigoMora(const QString& value) {
    // The current value passes without asking the bank. An empty code is therefore accepted only
    // while none is set; once set, a code can be replaced but not emptied here.
    if (value == CodigoMora()) return;
    if (value.isEmpty() || !fVIZeBoleto->Banco().CodigosMoraAceitos().contains(value))
        throw EVizeBoleto(QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!"));
    fCodigoMora = value;
}

void TVizeTitulo::SetCodigoGeracao(const QString& value) {
    if (value == CodigoGeracao()) return;
    // When the bank issues the boleto, any code of three characters is taken without consulting
    // the bank's accepted codes.
    const bool livre = value.size() == 3 && fVIZeBoleto->Cedente().ResponEmissao == tbBancoEmite;
    if (!livre && (value.isEmpty() || !fVIZeBoleto->Banco().CodigosGeracaoAceitos().contains(value)))
        throw EVizeBoleto(QStringLiteral("Código de Geração Inválido!"));
    fCodigoGeracao = value;
}

void TVizeTitulo::SetValorDocumento(double value) {
    fValorDocumento = RoundABNT(value, 2);
}

// 12345 becomes 123.45 directly; negative amounts and those from 2^50 cents up go through
// SetValorDocumento.
void TVizeTitulo::SetValorDocumentoCentavos(qint64 centavos) {
    // Below 2^50 cents the quotient is the nearest double to the amount, which the rounding
    // gives back unchanged.
    if (centavos >= 0 && centavos < (qint64(1) << 50))
        fValorDocumento = double(centavos) / 100.0;
    else
        SetValorDocumento(double(centavos) / 100.0);
}

// The instalment limits hold only while a printout with the carnê layout is attached; otherwise
// any pair of numbers is accepted.
static bool EhCarne(const TVizeBoleto* boleto) {
    return boleto->VIZeBoletoFC() && boleto->VIZeBoletoFC()->LayOut == lCarne;
}

void TVizeTitulo::SetParcela(int value) {
    // The total starts at 0, so on a carnê SetTotalParcelas must come first: SetParcela(1) before
    // it throws. A number equal to the total is accepted.
    if (EhCarne(fVIZeBoleto) && value > fTotalParcelas)
        throw EVizeBoleto(
            QStringLiteral("Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê"));
    fParcela = value;
}

void TVizeTitulo::SetTotalParcelas(int value) {
    if (EhCarne(fVIZeBoleto) && value < fParcela)
        throw EVizeBoleto(
            QStringLiteral("Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê"));
    fTotalParcelas = value;
}

// Protest and credit-bureau listing follow the same rules on their own three fields.
static void AtualizarDatas(const QDate& vencimento, TVizeTipoDiasIntrucao tipo, QDate& data, int& dias) {
    // Without a due date nothing can be derived; the date or days wait until SetVencimento brings
    // one.
    if (!vencimento.isValid()) return;
    // A valid date wins over the day count. With running days, 5 days from the 10th give the 15th;
    // moving the due date to the 12th keeps the 15th and turns the count into 3.
    if (data.isValid()) {
        // The running count has no sign: a date two days before the due date also gives 2.
        dias = tipo == diUteis ? DiasUteisEntre(vencimento, data) : int(qAbs(vencimento.daysTo(data)));
    } else if (dias > 0) {
        data = tipo == diUteis ? IncDiasUteis(vencimento, dias) : vencimento.addDays(dias);
    }
}

void TVizeTitulo::AtualizarProtesto() {
    AtualizarDatas(fVencimento, fTipoDiasProtesto, fDataProtesto, fDiasDeProtesto);
}

void TVizeTitulo::AtualizarNegativacao() {
    AtualizarDatas(fVencimento, fTipoDiasNegativacao, fDataNegativacao, fDiasDeNegativacao);
}

void TVizeTitulo::SetVencimento(const QDate& value) {
    if (value == fVencimento) return;
    fVencimento = value;
    // Neither a date nor days (a return's titles): nothing to bring up to date.
    if (fDataProtesto.isValid() || fDiasDeProtesto > 0) AtualizarProtesto();
    if (fDataNegativacao.isValid() || fDiasDeNegativacao > 0) AtualizarNegativacao();
}

void TVizeTitulo::SetDiasDeProtesto(int value) {
    if (value == fDiasDeProtesto) return;
    fDiasDeProtesto = value;
    // The old date must go first, or it would win in AtualizarDatas and overwrite the new count.
    // Zero or negative days leave no date.
    fDataProtesto = QDate();
    AtualizarProtesto();
}

void TVizeTitulo::SetDataProtesto(const QDate& value) {
    if (value == fDataProtesto) return;
    // With business days the stored date may be later than the one given.
    fDataProtesto = fTipoDiasProtesto == diUteis ? ProximoDiaUtil(value) : value;
    // The count restarts from the new date. Were the old one kept, clearing the date would only
    // have it rebuilt from those days.
    fDiasDeProtesto = 0;
    AtualizarProtesto();
}

void TVizeTitulo::SetTipoDiasProtesto(TVizeTipoDiasIntrucao value) {
    if (value == fTipoDiasProtesto) return;
    fTipoDiasProtesto = value;
    // A positive count is kept and its date worked out again in the new kind of day. With no count
    // the date stays, and its days are recounted.
    if (fDiasDeProtesto > 0) fDataProtesto = QDate();
    AtualizarProtesto();
}

void TVizeTitulo::SetDiasDeNegativacao(int value) {
    if (value == fDiasDeNegativacao) return;
    fDiasDeNegativacao = value;
    // Cleared for the same reason as in SetDiasDeProtesto: a remaining date would override the new
    // count.
    fDataNegativacao = QDate();
    AtualizarNegativacao();
}

void TVizeTitulo::SetDataNegativacao(const QDate& value) {
    if (value == fDataNegativacao) return;
    fDataNegativacao = fTipoDiasNegativacao == diUteis ? ProximoDiaUtil(value) : value;
    // As with protest, an old count must not bring back a cleared date.
    fDiasDeNegativacao = 0;
    AtualizarNegativacao();
}

void TVizeTitulo::SetTipoDiasNegativacao(TVizeTipoDiasIntrucao value) {
    if (value == fTipoDiasNegativacao) return;
    fTipoDiasNegativacao = value;
    if (fDiasDeNegativacao > 0) fDataNegativacao = QDate();
    AtualizarNegativacao();
}

void TVizeTitulo::SetQrCode(std::unique_ptr<TVizeBoletoPIXQRCode> value) {
    // Passing null is remembered as "no QR code", so QrCode() returns null instead of making one;
    // passing an object lifts that.
    fSemQrCode = !value;
    fQrCode = std::move(value);
}

// Made on first use: a return file of thousands of titles needs none.
TVizeBoletoPIXQRCode* TVizeTitulo::QrCode() {
    if (!fQrCode && !fSemQrCode) fQrCode = std::make_unique<TVizeBoletoPIXQRCode>();
    // The three fields are taken together while emv is empty, so a url or txId set without emv is
    // replaced at the next read.
    if (fQrCode && fQrCode->emv.isEmpty()) {
        const TVizeBoletoTituloRet& ret = std::as_const(*this).RetornoWeb().DadosRet.TituloRet;
        fQrCode->emv = ret.EMV;
        fQrCode->url = ret.URL;
        fQrCode->txId = ret.TxId;
    }
    return fQrCode.get();
}

// The position is looked up at each call, so it follows changes in the list.
int TVizeTitulo::IndiceNaLista() const {
    if (!fVIZeBoleto->VIZeBoletoFC())
        throw EVizeBoleto(QStringLiteral("Nenhum componente \"VIZeBoletoFC\" associado"));
    if (fVIZeBoleto->ListadeBoletos().Count() == 0)
        throw EVizeBoleto(QStringLiteral("Nenhum Título encontrado na Lista de Boletos"));
    return fVIZeBoleto->ListadeBoletos().IndexOf(this);
}

void TVizeTitulo::Imprimir() {
    fVIZeBoleto->Imprimir(IndiceNaLista());
}

void TVizeTitulo::Imprimir(QIODevice& AStream) {
    fVIZeBoleto->Imprimir(IndiceNaLista(), AStream);
}

QString TVizeTitulo::GerarPDF() {
    return fVIZeBoleto->GerarPDF(IndiceNaLista());
}

void TVizeTitulo::GerarPDF(QIODevice& AStream) {
    fVIZeBoleto->GerarPDF(IndiceNaLista(), AStream);
}

void TVizeTitulo::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                              bool EnviaPDF, const QStringList& sCC, const QStringList& Anexos,
                              const QStringList& AReplyTo) {
    // Comes first because it also proves that a printout is attached, which the dereference below
    // relies on.
    const int indice = IndiceNaLista();
    if (!fVIZeBoleto->MAIL()) throw EVizeBoleto(QStringLiteral("Nenhum componente \"VIZeMail\" associado"));
    TVizeBoletoFCClass& printout = *fVIZeBoleto->VIZeBoletoFC();
    // Resets the index to -1 on every way out, including an exception from the sending, so the
    // printout does not stay limited to this title.
    struct TVolta {
        TVizeBoletoFCClass& p;
        ~TVolta() { p.IndiceImprimirIndividual = -1; }
    } volta{printout};
    printout.IndiceImprimirIndividual = indice;
    fVIZeBoleto->EnviarEmail(sPara, sAssunto, sMensagem, EnviaPDF, sCC, Anexos, AReplyTo);
}

// The list owns the new record; the returned pointer is for filling it in.
TVizeDadosNFe* TVizeTitulo::CriarNFeNaLista() {
    TVizeListadeNFes& lista = fListaDadosNFe;
    return lista[lista.Add(std::make_unique<TVizeDadosNFe>())];
}

bool TVizeTitulo::CarregaLogoEmp(QByteArray& picture) const {
    const QString& arquivo = ArquivoLogoEmp;
    QFile f(arquivo);
    if (arquivo.isEmpty() || !f.exists() || !f.open(QIODevice::ReadOnly)) return false;
    // Reached only with the file open, so a failure leaves picture alone; an empty file still
    // counts as loaded.
    picture = f.readAll();
    return true;
}

} // namespace qelt::collection

// Itaú CNAB 400 remittance: header, the ordinary detail (record 1 with the fine, PIX and
// e-mail records 2, 3 and 5) or the direct-collection detail (61 with its messages, 62).
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/itau/BancoItau.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Compares the whole trimmed code, so " 102 " matches while "1020" and an empty code do not. The
// answer decides which detail layout GerarRegistroTransacao400 writes.
bool CarteiraCobrancaDireta(const QString& carteira) {
    static const char* const kDiretas[] = {"102", "103", "107", "172", "173", "196"};
    const QString c = carteira.trimmed();
    return std::any_of(std::begin(kDiretas), std::end(kDiretas),
                       [&c](const char* d) { return c == QLatin1StringView(d); });
}

// The two separators are added even around empty parts: a street with neither number nor
// complement ends in two spaces.
QString EnderecoItau400(const QString& logradouro, const QString& numero, const QString& complemento) {
    return logradouro + u' ' + numero + u' ' + complemento;
}

QString DataItau400(const QDate& data) {
    return DataCNAB(data, u"ddmmyy"_s);
}

// Every record of the file in upper case, but the PIX record (an e-mail key or a location id
// is read as written).
void AcrescentarItau(QStringList& remessa, const QString& registro) {
    remessa.append(Maiusculas(registro));
}

} // namespace

// In CNAB 400 a guarantor's document on the title takes precedence over the company's own
// registration type. The codes 3 and 4 also tell GerarRegistroTransacao400 to write the
// guarantor's document in place of the company's, so both places must change together.
QString TVizeBancoItau::CodigoInscricaoEmpresa(TVizeTitulo* ATitulo) {
    const QString avalista = OnlyNumber(ATitulo->Sacado.SacadoAvalista.CNPJCPF);
    if (VIZeBoleto().LayoutRemessa == c400 && !avalista.isEmpty()) {
        // The length is measured on digits alone: 11 digits give 3, 14 give 4, and another
        // non-zero length gives 9 without falling back to the company's type.
        if (avalista.size() == 11) return u"3"_s;
        if (avalista.size() == 14) return u"4"_s;
        return u"9"_s;
    }
    switch (Cedente().TipoInscricao()) {
    case pFisica:
        return u"1"_s;
    case pJuridica:
        return u"2"_s;
    default:
        return u"9"_s;
    }
}

void TVizeBancoItau::GerarRegistroHeader400(int, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    // Values are streamed without keys, so their order here must follow the order of the fields in
    // the Header400 description. The unnamed int parameter is not used.
    TRegistroCNAB registro(DescricoesDados::Registro(u"itau", u"Header400"));
    registro << OnlyNumber(c.Agencia()) << c.Conta() << c.ContaDigito << c.Nome << fpNome
             << DataItau400(AgoraBoleto().date());
    AcrescentarItau(ARemessa, registro.Texto());
}

// Returns an empty text when the title has no messages, which the caller takes as no record to
// write. nRegistro is the number of the record just before this one: for a detail numbered 7 the
// message record gets 8.
QString TVizeBancoItau::MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) {
    const QStringList& mensagem = ATitulo->Mensagem;
    if (mensagem.isEmpty()) return {};
    TRegistroCNAB registro(DescricoesDados::Registro(u"itau", u"Mensagem400"));
    // Five values are streamed whatever the number of messages, to keep the sequence number in its
    // place. QStringList::value gives an empty string past the end, and a sixth message or later
    // is not written.
    for (int i = 0; i < 5; ++i)
        registro << mensagem.value(i);
    registro << qint64(nRegistro + 1);
    return registro.Texto();
}

// Appends the title's records to aRemessa, taking either the direct-collection path or the
// ordinary detail with its optional records. Sequence numbers come from the size of the list plus
// one, so the list must hold exactly one entry per record: with only the header in it, the detail
// gets number 2.
void TVizeBancoItau::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;

    const QString movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const QString aceite = CodigoAceiteAN(ATitulo);
    const QString especie = DefineEspecieDoc(ATitulo);
    const QString dataMora = DataMoraJurosFormatada(ATitulo, u"ddmmyy"_s);
    const QString dataDesconto = DefineDataDesconto(ATitulo, u"ddmmyy"_s);
    const QString inscricaoEmpresa = CodigoInscricaoEmpresa(ATitulo);
    // Must agree with the code above: 3 and 4 stand for the guarantor's document, the remaining
    // codes for the company's.
    const QString documentoEmpresa = (inscricaoEmpresa == u"3" || inscricaoEmpresa == u"4")
                                         ? OnlyNumber(a.CNPJCPF)
                                         : OnlyNumber(c.CNPJCPF());
    const QString inscricaoSacado = CodigoInscricaoSacado(ATitulo);
    const QString inscricaoAvalista = CodigoInscricaoAvalista(ATitulo);
    // These two calls receive the modifiable title, so they come before its instructions and
    // protest days are read below.
    MontarInstrucoesProtesto400(ATitulo);
    DefinirDataProtestoNegativacao(ATitulo);

    QString texto;
    for (const QString& linha : t.Mensagem)
        texto += linha.trimmed() + u' ';
    texto = texto.trimmed();

    const QString i1 = t.Instrucao1.trimmed(), i2 = t.Instrucao2.trimmed();
    QString sacador;
    // Instruction 94 is tested first and wins when both codes are present. It gives 30 characters
    // of message text in a field of 40; the other two cases reach the same 40 with 30 of text, 4
    // blanks and the 6 digits of the interest date.
    if (i1 == u"94" || i2 == u"94")
        sacador = CampoA(texto.left(30), 40);
    else if (i1 == u"93" || i2 == u"93")
        sacador = CampoA(texto.left(30), 30) + CampoB(4) + dataMora;
    else
        sacador = CampoA(a.NomeAvalista, 30) + CampoB(4) + dataMora;
    const QString diasProtesto = DiasProtestoEscritos(ATitulo);

    // The return here means that a direct-collection title gets no fine, PIX or e-mail record.
    if (CarteiraCobrancaDireta(t.Carteira())) {
        GerarDetalheDireta400(ATitulo, aRemessa, especie, aceite, inscricaoSacado);
        return;
    }

    TRegistroCNAB detalhe(DescricoesDados::Registro(u"itau", u"Detalhe400"));
    // The stream order is the only link between value and field, so a value added, dropped or
    // moved here shifts what follows it. The description of Detalhe400 has to change in step.
    detalhe << inscricaoEmpresa << documentoEmpresa << OnlyNumber(c.Agencia()) << OnlyNumber(c.Conta())
            << c.ContaDigito << t.SeuNumero << PadLeft(t.NossoNumero(), 8, u'0') << t.Carteira() << movimento
            << t.NumeroDocumento << DataItau400(t.Vencimento()) << CampoValorCurto(t.ValorDocumento(), 13)
            << especie << aceite << DataItau400(t.DataDocumento) << t.Instrucao1.trimmed()
            << t.Instrucao2.trimmed() << CampoValorCurto(t.ValorMoraJuros, 13) << dataDesconto
            << (t.ValorDesconto > 0 ? CampoValor(t.ValorDesconto, 13) : QString(13, u'0'))
            << CampoValorCurto(t.ValorIOF, 13) << CampoValorCurto(t.ValorAbatimento, 13) << inscricaoSacado
            << OnlyNumber(s.CNPJCPF) << s.NomeSacado << EnderecoItau400(s.Logradouro, s.Numero, s.Complemento)
            << s.Bairro << OnlyNumber(s.CEP) << s.Cidade << s.UF << sacador << diasProtesto
            << qint64(aRemessa.size() + 1);
    // Append before the next record is built, because each following record takes its sequence
    // number from the list's new size.
    AcrescentarItau(aRemessa, detalhe.Texto());

    if (t.PercentualMulta > 0) {
        TRegistroCNAB multa(DescricoesDados::Registro(u"itau", u"Multa400"));
        multa << (t.MultaValorFixo ? u"1"_s : u"2"_s) << DataCNABCurta(t.DataMulta, u"ddmmyyyy"_s)
              << CampoValorCurto(t.PercentualMulta, 13) << qint64(aRemessa.size() + 1);
        AcrescentarItau(aRemessa, multa.Texto());
    }

    // The company's PIX key decides whether the record exists, and the title's QR code decides
    // what it holds: with a txId the key field is left empty, without one the key is written and
    // the txId is empty. The QR code pointer may be null.
    if (!c.PIX.Chave.isEmpty()) {
        const TVizeBoletoPIXQRCode* qr = t.QrCode();
        const QString txId = qr ? qr->txId : QString();
        TRegistroCNAB pix(DescricoesDados::Registro(u"itau", u"Pix400"));
        pix << (txId.isEmpty() ? c.PIX.Chave : QString()) << txId << qint64(aRemessa.size() + 1);
        aRemessa.append(pix.Texto());
    }

    // An e-mail address or a guarantor's document is enough to write this record. It also carries
    // the second and third discounts, whose date and value are filled with blanks of the same
    // width, 6 and 13, when the discount is not above zero.
    if (!s.Email.isEmpty() || !a.CNPJCPF.isEmpty()) {
        TRegistroCNAB email(DescricoesDados::Registro(u"itau", u"Email400"));
        email << s.Email << inscricaoAvalista << OnlyNumber(a.CNPJCPF)
              << EnderecoItau400(a.Logradouro, a.Numero, a.Complemento) << a.Bairro << OnlyNumber(a.CEP)
              << a.Cidade << a.UF << (t.ValorDesconto2 > 0 ? DataItau400(t.DataDesconto2) : CampoB(6))
              << (t.ValorDesconto2 > 0 ? CampoValor(t.ValorDesconto2, 13) : CampoB(13))
              << (t.ValorDesconto3 > 0 ? DataItau400(t.DataDesconto3) : CampoB(6))
              << (t.ValorDesconto3 > 0 ? CampoValor(t.ValorDesconto3, 13) : CampoB(13))
              << qint64(aRemessa.size() + 1);
        AcrescentarItau(aRemessa, email.Texto());
    }
}

// The species, acceptance and payer type come in as parameters since the caller has already worked
// them out. Writes the detail and then, if the title has messages, a second record.
void TVizeBancoItau::GerarDetalheDireta400(TVizeTitulo* ATitulo, QStringList& aRemessa,
                                           const QString& especie, const QString& aceite,
                                           const QString& inscricaoSacado) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    // Taken before the append, so it is the detail's own number and also the base from which the
    // message record counts on.
    const int sequencia = int(aRemessa.size() + 1);
    TRegistroCNAB direta(DescricoesDados::Registro(u"itau", u"Direta400"));
    direta << OnlyNumber(c.Agencia()) << OnlyNumber(c.Conta()) << c.ContaDigito << t.Carteira()
           << PadLeft(t.NossoNumero(), 8, u'0') << MontarCampoNossoNumero(ATitulo).right(1)
           << CampoValorCurto(t.ValorDocumento(), 13) << t.SeuNumero << DataItau400(t.Vencimento()) << especie
           << aceite << DataItau400(t.DataDocumento) << inscricaoSacado << OnlyNumber(s.CNPJCPF)
           << s.NomeSacado << EnderecoItau400(s.Logradouro, s.Numero, s.Complemento) << s.Bairro
           << OnlyNumber(s.CEP) << s.Cidade << s.UF << s.SacadoAvalista.NomeAvalista
           << RemoverAcentos(t.LocalPagamento) << OnlyNumber(s.SacadoAvalista.CNPJCPF) << qint64(sequencia);
    AcrescentarItau(aRemessa, direta.Texto());
    const QString mensagens = MontaInstrucoesCNAB400(ATitulo, sequencia);
    if (!mensagens.isEmpty()) AcrescentarItau(aRemessa, mensagens);
}

} // namespace qelt::collection

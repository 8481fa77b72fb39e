// Unicred RS remittances: the CNAB 400 detail (with the base message record) and the CNAB
// 240 segments P, Q and R, with the codes they take.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/unicred/BancoUnicredRS.h"

#include <cmath>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Cases go by name, so the order of the enumeration does not matter here. Kinds without a case of
// their own, and any kind added later, are written as "5", the code that can also zero the
// interest in SegmentosUnicred240.
QString TVizeBancoUnicredRS::CodigoMoraRemessa(TVizeTitulo* ATitulo) {
    switch (ATitulo->CodigoMoraJuros) {
    case cjValorDia:
        return u"1"_s;
    case cjTaxaMensal:
        return u"2"_s;
    case cjTaxaDiaria:
        return u"4"_s;
    default:
        return u"5"_s;
    }
}

// Only the kind of discount decides; the amount is not consulted, and segment P tests it
// separately.
QString TVizeBancoUnicredRS::CodigoDescontoRemessa(TVizeTitulo* ATitulo) {
    return ATitulo->CodigoDesconto == cdSemDesconto ? u"0"_s : u"1"_s;
}

// The result steers ValorMultaUnicred: "1" makes it write money, "2" the rate, and "3" leads to
// zeros.
QString TVizeBancoUnicredRS::CodigoMultaRemessa(TVizeTitulo* ATitulo) {
    switch (ATitulo->CodigoMulta) {
    case cmValorFixo:
        return u"1"_s;
    case cmPercentual:
        return u"2"_s;
    default:
        return u"3"_s;
    }
}

// The fine is kept as a rate whichever code applies. On a document of 200.00 a rate of 2 means
// 4.00 under code "1", but 2 itself under code "2". The result fills tamanho positions in the zero
// cases too.
QString TVizeBancoUnicredRS::ValorMultaUnicred(TVizeTitulo* ATitulo, const QString& codigo, int tamanho,
                                               bool truncar) {
    const double percentual = ATitulo->PercentualMulta;
    if (percentual <= 0) return QString(tamanho, u'0');
    if (codigo == u"1") {
        const double valor = percentual / 100 * ATitulo->ValorDocumento();
        // Without truncar the rounding is left to CampoValor; the branch below drops the fraction
        // of a cent, so 4.567 is written as 456 cents.
        if (!truncar) return CampoValor(valor, tamanho);
        // Cut to the cent, as the bank computes the share (a hair over for binary error).
        return CampoZ(qint64(std::floor(valor * 100 + 1e-6)), tamanho);
    }
    if (codigo == u"2") return CampoValor(percentual, tamanho);
    return QString(tamanho, u'0');
}

// Writes one detail line and, if the title has messages, a second line after it. Values are
// matched to the record by position only, so this method and the DetalheRS400 description have to
// change together.
void TVizeBancoUnicredRS::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    // Agency and account are padded here because they are used twice, in their own fields and
    // joined with the digit as 5 + 7 + 1 = 13 characters.
    const QString agencia = CampoZ(StrToInt64Def(OnlyNumber(c.Agencia()), 0), 5);
    const QString conta = CampoZ(StrToInt64Def(OnlyNumber(c.Conta()), 0), 7);
    // A discount date that is invalid or earlier than 2000 is sent as zeros: 31 December 1999
    // gives "000000", 1 January 2000 gives "010100".
    const QDate dataDesconto = t.DataDesconto;

    TRegistroCNAB detalhe(DescricoesDados::Registro(u"unicred", u"DetalheRS400"));
    // The values follow the order of the description's fields, skipping its constants (F::K) and
    // blanks (F::B), which take no value. Leaving one out or swapping two would move every later
    // value into the wrong field. The last one, the sequence, counts this line before it is
    // appended.
    detalhe << agencia << c.AgenciaDigito << conta << c.ContaDigito
            << StrToInt64Def(t.Carteira().trimmed(), 0) << agencia + conta + c.ContaDigito << t.SeuNumero
            << nosso + digito << CampoValorCurto(t.ValorDescontoAntDia, 10)
            << TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo) << t.NumeroDocumento
            << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
            << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s) << MontarInstrucoesProtesto400(ATitulo)
            << CampoValorCurto(t.ValorMoraJuros, 13)
            << (dataDesconto.isValid() && dataDesconto >= QDate(2000, 1, 1)
                    ? DataCNAB(dataDesconto, u"ddmmyy"_s)
                    : u"000000"_s)
            << CampoValorCurto(t.ValorDesconto, 13) << nosso << digito
            << CampoValorCurto(t.ValorAbatimento, 13) << CodigoInscricaoSacado(ATitulo)
            << OnlyNumber(s.CNPJCPF) << s.NomeSacado << s.Logradouro + u' ' + s.Numero << s.Bairro << s.CEP
            << s.Cidade << s.UF << qint64(aRemessa.size() + 1);
    aRemessa.append(detalhe.TextoMaiusculo());

    // After the append the size equals the detail's sequence number, and that is what the message
    // record is built from.
    const QString mensagem = MontaInstrucoesCNAB400(ATitulo, int(aRemessa.size()));
    if (!mensagem.isEmpty()) aRemessa.append(Maiusculas(mensagem));
}

// The segments share the command, the title number and the fine and interest codes, so these are
// worked out once and cannot differ between P, Q and R.
QString TVizeBancoUnicredRS::SegmentosUnicred240(TVizeTitulo* ATitulo, const TSegmentos240& ajustes) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& av = s.SacadoAvalista;
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const QString codigoMora = CodigoMoraRemessa(ATitulo);
    const QString codigoMulta = CodigoMultaRemessa(ATitulo);
    // The bank number comes from the owner, not from a constant, so a derived bank with another
    // number can use the same segments.
    const int banco = fpAOwner->Numero();
    // The third title, index 2, gets 7 for P, 8 for Q and 9 for R. A title outside the list counts
    // as index 0.
    const qint64 i = qMax(0, VIZeBoleto().ListadeBoletos().IndexOf(ATitulo));

    const bool semMora = t.ValorMoraJuros <= 0 || (ajustes.moraZeradaNoCodigo5 && codigoMora == u"5");
    QStringList segmentos;
    TRegistroCNAB p(DescricoesDados::Registro(u"unicred", u"SegmentoP"));
    // Interest and discount that do not apply are passed as 15 zeros instead of being left out,
    // because a missing value would shift those after it.
    p << banco << 3 * i + 1 << comando << c.Agencia() << c.AgenciaDigito << c.Conta() << c.ContaDigito
      << nosso + digito << CarteiraDoisUnicred(t.Carteira()) << ajustes.numeroDocumento
      << DataCNABCurta(t.Vencimento()) << CampoValorCurto(t.ValorDocumento(), 15) << ajustes.caucionada
      << CodigoAceiteAN(ATitulo) << DataCNABCurta(t.DataDocumento) << codigoMora
      << (semMora ? QString(15, u'0') : CampoValor(t.ValorMoraJuros, 15)) << CodigoDescontoRemessa(ATitulo)
      << DefineDataDesconto(ATitulo, u"ddmmyyyy"_s)
      << (t.ValorDesconto > 0 ? CampoValor(t.ValorDesconto, 15) : QString(15, u'0'))
      << CampoValorCurto(t.ValorAbatimento, 15) << t.SeuNumero << ajustes.codigoProtesto
      << ajustes.diasProtesto;
    segmentos << p.Texto();

    // The company test comes first, so a company without a document number is still "2"; "0" is
    // left for a guarantor with neither.
    const QString tipoAvalista = av.Pessoa == pJuridica ? u"2"_s : !av.CNPJCPF.isEmpty() ? u"1"_s : u"0"_s;
    TRegistroCNAB q(DescricoesDados::Registro(u"unicred", u"SegmentoQ"));
    q << banco << 3 * i + 2 << comando << (s.Pessoa == pJuridica ? u"2"_s : u"1"_s) << OnlyNumber(s.CNPJCPF)
      << s.NomeSacado << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Bairro
      << OnlyNumber(s.CEP) << s.Cidade << s.UF << tipoAvalista << OnlyNumber(av.CNPJCPF) << av.NomeAvalista;
    segmentos << q.Texto();

    if (t.PercentualMulta > 0) {
        TRegistroCNAB r(DescricoesDados::Registro(u"unicred", u"SegmentoR"));
        // The width of 15 is that of the amount at 75-89, the positions the SegmentoR description
        // leaves between its blanks.
        r << banco << 3 * i + 3 << comando << codigoMulta
          << ValorMultaUnicred(ATitulo, codigoMulta, 15, ajustes.multaTruncada);
        segmentos << r.Texto();
    }
    return segmentos.join(u"\r\n"_s);
}

// Only the document number and the protest pair are set; the other adjustments keep the defaults
// of TSegmentos240.
QString TVizeBancoUnicredRS::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    TSegmentos240 ajustes;
    ajustes.numeroDocumento = t.NumeroDocumento;
    // Protest only with a date and days; the days go with the code written.
    const bool protesto = t.DataProtesto().isValid() && t.DiasDeProtesto() > 0;
    // The days are sent only together with the title's own option code; otherwise "3" and "00" go
    // out as a pair, even if just one of date and days is filled.
    ajustes.codigoProtesto = protesto ? CodigoOpcaoTitulo(ATitulo) : u"3"_s;
    ajustes.diasProtesto = protesto ? CampoZ(t.DiasDeProtesto(), 2) : u"00"_s;
    return SegmentosUnicred240(ATitulo, ajustes);
}

} // namespace qelt::collection

// Sulcredi: identity, nosso número and its digit, bar code, printed fields, the CNAB 240
// remittance and the hooks of the return reader.
#include "collection/banks/sulcredi/BancoSulcredi.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

#include <QScopeGuard>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace registro_sulcredi {
// Makes the class available to the bank factory under cobBancoSulcredi.
QELT_REGISTRAR_BANCO(TVizeBancoSulcredi, cobBancoSulcredi);
} // namespace registro_sulcredi

TVizeBancoSulcredi::TVizeBancoSulcredi(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"sulcredi") {
    // Motive 00 has a text of its own for several occurrences, such as "00-Titulo pago com
    // dinheiro" for a liquidated title, so the 240 reader is told to count it.
    fpLeitura240.motivoZeroConta = true;
}

// Check digit, printed number, bar code and segment P all start from this text, so a change here
// reaches every one of them. With convênio 1234 and number 56 it gives "0001234", "9" and
// "00000000056", that is 0001234900000000056. It has to stay digits only, because the check digit
// subtracts '0' from each character.
QString TVizeBancoSulcredi::BaseNossoNumeroSulcredi(TVizeTitulo* ATitulo) {
    return CampoN(Cedente().Convenio.trimmed(), 7) + u'9' +
           CampoN(ATitulo->NossoNumero(), fpTamanhoMaximoNossoNum);
}

// Weights run 2, 1, 2, 1 from the rightmost digit. For 0001234900000000056 the terms are 3 (from
// 12), 5, 9, 8, 3, 4 and 1, which add up to 33, and 10 - 3 gives the digit 7.
QString TVizeBancoSulcredi::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString base = BaseNossoNumeroSulcredi(ATitulo);
    int soma = 0;
    int peso = 2;
    for (qsizetype i = base.size() - 1; i >= 0; --i) {
        const int produto = (base[i].unicode() - u'0') * peso;
        // The largest product is 18, so adding its tens and its units is enough to bring it to the
        // sum of its digits: 12 counts as 3.
        soma += produto > 9 ? produto / 10 + produto % 10 : produto;
        peso = peso == 2 ? 1 : 2;
    }
    // A sum that is a multiple of 10 leaves 10 here, which is written as 0 to keep the digit to
    // one character.
    const int digito = 10 - soma % 10;
    return QString::number(digito == 10 ? 0 : digito);
}

// The example above prints as 0001234900000000056-7. Segment P takes the same text and strips the
// hyphen.
QString TVizeBancoSulcredi::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return BaseNossoNumeroSulcredi(ATitulo) + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoSulcredi::MontarCampoCodigoCedente(TVizeTitulo*) {
    return Cedente().Agencia() + u'/' + Cedente().Conta();
}

// "01" and the nosso número with its digit (20 digits), zero-filled to the 25 digits of the
// free field.
QString TVizeBancoSulcredi::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    // The digit is calculated over the base alone, so the leading "01" takes no part in it. The 22
    // digits leave three positions for the fill.
    return CampoN(u"01"_s + BaseNossoNumeroSulcredi(ATitulo) + CalcularDigitoVerificador(ATitulo), 25);
}

QString TVizeBancoSulcredi::DefineTipoCarteira(TVizeTitulo*) {
    return Cedente().TipoCarteira == tctSimples ? u"2"_s : u"1"_s;
}

// Writes segments P, Q and R for one title and adds to the counters that GerarRegistroTrailler240
// reports, so the titles must be generated before the trailer.
QString TVizeBancoSulcredi::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeSacado& s = t.Sacado;
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);

    // The interest is tested after rounding to the decimals that are sent. With two decimals,
    // 0.004 rounds to 0 and the title goes out as having no interest, with code "3" and a zeroed
    // date.
    const bool mora = RoundABNT(t.ValorMoraJuros, fpCasasDecimaisMoraJuros) > 0;
    const QString codigoMora = mora ? CodigoMoraRemessa(ATitulo) : u"3"_s;
    const QString valorMora =
        codigoMora == u"2" ? CampoValor(t.ValorMoraJuros, 15) : FormatarValorMoraJuros(15, ATitulo);

    // A protest needs both a valid date and at least one day; otherwise the segment says code "3"
    // and "00" days.
    const bool protesto = t.DataProtesto().isValid() && t.DiasDeProtesto() >= 1;
    // A write-off date on or before the due date is ignored and leaves blanks. Due on 10 March and
    // written off on 9 April gives 30 days, sent as "030".
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento();
    const QString cep = OnlyNumber(s.CEP);

    // Titles and their value are counted once here, while fpQtdRegsLote grows with each segment:
    // two titles make 2 titles and 6 records.
    ++fpQtdRegsCobranca;
    fpVlrRegsCobranca += t.ValorDocumento();

    // Each segment of the title: its place in the lot and the title's command.
    const auto segmento = [&](QStringView chave) {
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(ATitulo));
        // The sequence number is taken when the segment is created and runs on from title to
        // title: the first title has 1 to 3, the second 4 to 6.
        r.Campo(u"lote.sequencia", ++fpQtdRegsLote).Campo(u"movimento", comando);
        return r;
    };
    // The segments have to be created in the order in which they are joined at the end, or their
    // sequence numbers would not follow the lines.
    TRegistroCNAB p = segmento(u"SegmentoP");
    // Without the hyphen the nosso número has 20 digits, which is the width of positions 38 to 57
    // of the segment.
    p.Campo(u"titulo.nosso_numero", OnlyNumber(MontarCampoNossoNumero(ATitulo)))
        .Campo(u"titulo.carteira", CodigoCaracteristicaTitulo(ATitulo))
        .Campo(u"cadastramento", DefineTipoCarteira(ATitulo))
        .Campo(u"titulo.tipo_documento", TipoDocumentoCedenteRemessa())
        .Campo(u"titulo.especie", DefineEspecieDoc(ATitulo))
        .Campo(u"juros.codigo", codigoMora)
        .Campo(u"juros.data", mora ? DataMoraJurosFormatada(ATitulo, u"ddmmyyyy"_s) : u"00000000"_s)
        .Campo(u"juros.valor", valorMora)
        .Campo(u"desconto.codigo", CodigoDescontoRemessa(ATitulo))
        .Campo(u"protesto.codigo", protesto ? CodigoOpcaoTitulo(ATitulo) : u"3"_s)
        .Campo(u"protesto.dias", protesto ? CampoZ(t.DiasDeProtesto(), 2) : u"00"_s)
        .Campo(u"baixa.codigo", baixa ? u"1"_s : u" "_s)
        .Campo(u"baixa.dias", baixa ? CampoZ(t.Vencimento().daysTo(t.DataBaixa), 3) : u"   "_s);

    TRegistroCNAB q = segmento(u"SegmentoQ");
    // The field has one position, so only the second character of the code is used: "01" becomes
    // "1".
    q.Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo).mid(1, 1))
        .Campo(u"avalista.tipo_inscricao", CodigoInscricaoAvalista(ATitulo));
    Comum::CamposSacado(q, s, cep);

    // This segment goes out for every title, with or without a fine, so each title adds exactly
    // three records to the lot.
    TRegistroCNAB r = segmento(u"SegmentoR");
    r.Campo(u"multa.codigo", CodigoMultaRemessa(ATitulo))
        .Campo(u"multa.data", DataMultaFormatada(ATitulo, u"ddmmyyyy"_s))
        .Valor(u"multa.valor", t.PercentualMulta);
    return Linhas({p.Texto(), q.Texto(), r.Texto()});
}

QString TVizeBancoSulcredi::GerarRegistroTrailler240(QStringList&) {
    // The counters start over for the next file, also after a failure.
    const auto zerar = qScopeGuard([this] {
        fpQtdRegsLote = fpQtdRegsCobranca = 0;
        fpVlrRegsCobranca = 0;
    });
    TRegistroCNAB lote(RegistroDaPasta(u"TrailerLote240"), Fontes());
    lote.Campo(u"lote.registros", fpQtdRegsLote)
        .Campo(u"simples.titulos", fpQtdRegsCobranca)
        .Valor(u"simples.valor", fpVlrRegsCobranca);
    TRegistroCNAB arquivo(RegistroDaPasta(u"TrailerArquivo240"), Fontes());
    // The four extra records are the headers and trailers of the file and of its single lot: 6
    // segments give 10 records.
    arquivo.Campo(u"arquivo.registros", fpQtdRegsLote + 4);
    return Linhas({lote.Texto(), arquivo.Texto()});
}

// The result is a view that owns no text, so the line must stay alive while the caller uses it.
QStringView TVizeBancoSulcredi::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) {
    const QStringView nosso = Ler(ALinha, u"RetornoT", u"titulo.nosso_numero");
    // A title without a document number gets the nosso número as one, read back from the title so
    // that both hold the same form. A title that already has a document number is left as it is.
    if (ATitulo->NumeroDocumento.trimmed().isEmpty()) {
        ATitulo->SetNossoNumero(nosso.toString());
        ATitulo->NumeroDocumento = ATitulo->NossoNumero();
    }
    return nosso;
}

// Remessa.Tipos has rows "<code> <type>": the code of a type is its first row's.
QString TVizeBancoSulcredi::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    return TextosDados::CodigoDaLinha(u"sulcredi", u"Remessa.Tipos", TipoOcorrencia, u"01");
}

} // namespace qelt::collection

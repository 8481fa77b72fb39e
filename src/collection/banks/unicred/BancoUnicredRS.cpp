/*
 * Covers what is particular to this bank: the check digit of the title number, the bar code free
 * field, the printed number, the code tables and the remittance records for CNAB 400 and 240. The
 * two-character carteira and the title number form the check-digit input, and the resulting digit
 * goes into both the free field and the printed number. Remittance builders take a record from the
 * folder by key, fill its named fields and only then ask for its text. On return lines the base
 * class reads first, and the overrides add the unknown occurrence code.
 */
#include "collection/banks/unicred/BancoUnicredRS.h"
#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

#include <cmath>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoUnicredRS, cobUnicredRS);

// The identity key is a parameter so that a derived bank can pass its own, as TVizeBancoUnicredSC
// does with "IdentidadeSC", while the folder "unicred" stays the same.
TVizeBancoUnicredRS::TVizeBancoUnicredRS(TVizeBanco* AOwner, QStringView identidade)
    : TVizeBancoClass(AOwner, u"unicred", identidade) {}

int TVizeBancoUnicredRS::TamanhoContaRetorno() {
    return 12;
}

QString TVizeBancoUnicredRS::CodigoBeneficiarioHeader240() {
    return Cedente().CodigoCedente;
}

// Padding to three before taking the last two gives a fixed width: "1" becomes "001" and then
// "01", "021" becomes "21", and an empty carteira gives "00".
QString TVizeBancoUnicredRS::CarteiraDoisUnicred(const QString& carteira) {
    return PadLeft(carteira.trimmed(), 3, u'0').right(2);
}

// The calculator is local to the call, so nothing carries over between two digits. With the
// default 7 the weights start again at 2 on the seventh digit from the right: for "210000000002"
// the sum is 2x2 + 1x6 + 2x7 = 24, the remainder is 2 and the digit is 9.
QString TVizeBancoUnicredRS::DigitoUnicred(const QString& texto, int pesoMaximo) {
    TVizeCalcDigito modulo;
    return Comum::DigitoModulo11(modulo, texto, pesoMaximo);
}

// The number goes in as stored, without padding. Since weights are counted from the right, its
// length decides which weights the two carteira characters get, so the same number with fewer
// leading zeros can give another digit.
QString TVizeBancoUnicredRS::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    return CarteiraDoisUnicred(ATitulo->Carteira()) + ATitulo->NossoNumero();
}

// Takes the highest weight from fpModuloMultiplicadorFinal, not from the default of DigitoUnicred,
// so a change to that member reaches the bar code and the printed number together.
QString TVizeBancoUnicredRS::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return DigitoUnicred(ComporBaseNossoNumero(ATitulo), fpModuloMultiplicadorFinal);
}

// With a ten-digit title number the parts add up to 4 + 10 + 10 + 1 = 25 positions, the length of
// the bar code's free field. The agency keeps its first four digits, the account its last ten
// characters with the check digit included: account 12345 with digit 6 gives "0000123456".
QString TVizeBancoUnicredRS::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return PadLeft(OnlyNumber(c.Agencia()).left(4), 4, u'0') +
           PadLeft((c.Conta() + c.ContaDigito).right(10), 10, u'0') + ATitulo->NossoNumero() +
           CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoUnicredRS::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return CarteiraDoisUnicred(ATitulo->Carteira()) + u'/' + ATitulo->NossoNumero() + u'-' +
           CalcularDigitoVerificador(ATitulo);
}

// The code of an occurrence outside the table stays with the title.
void TVizeBancoUnicredRS::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                               const TLeitura400& leitura) {
    // The base call has to come first, because the test below depends on the occurrence kind it
    // leaves in the title. The position of the code comes from leitura, so the same override works
    // for another CNAB 400 arrangement.
    TVizeBancoClass::LerDetalheRetorno400(ALinha, ATitulo, leitura);
    if (ATitulo->OcorrenciaOriginal.Tipo == toRetornoOutrasOcorrencias)
        ATitulo->OcorrenciaOriginal.CodigoDesconhecido =
            Copy(ALinha, leitura.ocorrencia.pos, leitura.ocorrencia.tamanho);
}

// The CNAB 240 counterpart of LerDetalheRetorno400: the code's position comes from the member
// fpLeitura240 instead of a parameter, and a title with a known occurrence is left as the base set
// it.
void TVizeBancoUnicredRS::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeBancoClass::DefineRejeicaoComplementoRetorno(ALinha, ATitulo);
    if (ATitulo->OcorrenciaOriginal.Tipo == toRetornoOutrasOcorrencias)
        ATitulo->OcorrenciaOriginal.CodigoDesconhecido =
            Copy(ALinha, fpLeitura240.ocorrencia.pos, fpLeitura240.ocorrencia.tamanho);
}

// The table name is built from fTabelas, here "UnicredRS.CodOcorrenciaToTipoRemessa", so a derived
// class can switch tables by changing the prefix. toRemessaRegistrar is the fallback for a code
// without an entry.
TVizeTipoOcorrencia TVizeBancoUnicredRS::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"unicred", fTabelas + u".CodOcorrenciaToTipoRemessa"_s, CodOcorrencia,
                                     toRemessaRegistrar);
}

// The table follows the layout chosen in the boleto component at the time of the call: c240 reads
// Comandos240, any other value reads Comandos400. "01" is the fallback for a kind without an
// entry.
QString TVizeBancoUnicredRS::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    return TextosDados::CodigoDoTipo(
        u"unicred", fTabelas + (VIZeBoleto().LayoutRemessa == c240 ? u".Comandos240"_s : u".Comandos400"_s),
        TipoOcorrencia, u"01");
}

// Both ends are checked before indexing, so a negative ordem or one at the string's length gives
// outro: with "12", order 1 gives "2" and order 2 gives outro.
QString TVizeBancoUnicredRS::CodigoPorOrdem(int ordem, const char* codigos, QChar outro) {
    return ordem >= 0 && ordem < int(qstrlen(codigos)) ? QString(QChar::fromLatin1(codigos[ordem]))
                                                       : QString(outro);
}

// By the order of the mora kinds (value a day, monthly rate, exempt, monthly value, daily rate).
QString TVizeBancoUnicredRS::CodigoMoraRemessa(TVizeTitulo* ATitulo) {
    // Each character stands at the numeric value of its enumeration member, so orders 0 to 4 give
    // 1, 2, 5, 5 and 4. Reordering that enumeration means reordering this string as well.
    return CodigoPorOrdem(ATitulo->CodigoMoraJuros, "12554", u'5');
}

QString TVizeBancoUnicredRS::CodigoDescontoRemessa(TVizeTitulo* ATitulo) {
    return ATitulo->CodigoDesconto == cdSemDesconto ? u"0"_s : u"1"_s;
}

// Fixed value 1, percentage 2, none 3.
QString TVizeBancoUnicredRS::CodigoMultaRemessa(TVizeTitulo* ATitulo) {
    // Order 0 gives "1" and order 1 gives "2". ValorMultaUnicred compares against these same
    // characters, so both have to change together.
    return CodigoPorOrdem(ATitulo->CodigoMulta, "12", u'3');
}

// PercentualMulta is the source for both codes: "1" turns it into money on the document value, "2"
// writes the rate itself. A rate of zero or less, or any other code, gives tamanho zeros, so the
// field keeps its width.
QString TVizeBancoUnicredRS::ValorMultaUnicred(TVizeTitulo* ATitulo, const QString& codigo, int tamanho,
                                               bool truncar) {
    const double percentual = ATitulo->PercentualMulta;
    if (percentual <= 0) return QString(tamanho, u'0');
    if (codigo == u"1") {
        const double valor = percentual / 100 * ATitulo->ValorDocumento();
        // With truncar, 2% of 150.75 is 3.015, or 301.5 cents, and 301 is written. The added
        // millionth of a cent keeps a whole 301 stored as 300.9999999 from dropping to 300.
        if (!truncar) return CampoValor(valor, tamanho);
        // Cut to the cent, as the bank computes the share (a hair over for binary error).
        return CampoZ(qint64(std::floor(valor * 100 + 1e-6)), tamanho);
    }
    if (codigo == u"2") return CampoValor(percentual, tamanho);
    return QString(tamanho, u'0');
}

// Returns a record still open for more fields: the caller chains those of its own layout and then
// takes the text. sequencia has to be the line's final place in the remittance, which callers get
// as the list's size plus one before appending.
TRegistroCNAB TVizeBancoUnicredRS::DetalheUnicred400(QStringView chave, TVizeTitulo* ATitulo,
                                                     qint64 sequencia) {
    const TVizeTitulo& t = *ATitulo;
    TRegistroCNAB detalhe(RegistroDaPasta(chave), Fontes(ATitulo));
    detalhe.Campo(u"movimento", TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo))
        .Valor(u"desconto.antecipacao_dia", t.ValorDescontoAntDia)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", t.Sacado.Logradouro + u' ' + t.Sacado.Numero)
        .Campo(u"sacado.cep", t.Sacado.CEP) // as typed, the bank's reference keeps it so
        .Campo(u"registro.sequencia", sequencia);
    return detalhe;
}

void TVizeBancoUnicredRS::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    // The list already holds the earlier lines, so with one line present this detail is number 2.
    TRegistroCNAB detalhe = DetalheUnicred400(u"DetalheRS400", ATitulo, aRemessa.size() + 1);
    // The agency takes 5 positions, the account 7 and the digit 1, filling the 13 of the combined
    // field: agency 1234, account 56789 and digit 0 give "0123400567890". Text that is not a
    // number falls back to 0.
    detalhe.Campo(u"titulo.carteira", StrToInt64Def(t.Carteira().trimmed(), 0))
        .Campo(u"agencia_conta", CampoZ(StrToInt64Def(OnlyNumber(c.Agencia()), 0), 5) +
                                     CampoZ(StrToInt64Def(OnlyNumber(c.Conta()), 0), 7) + c.ContaDigito)
        .Campo(u"titulo.nosso_numero_dv", nosso + digito)
        .Campo(u"instrucoes", MontarInstrucoesProtesto400(ATitulo))
        .Campo(u"desconto.data", Comum::DataDesde2000(t.DataDesconto))
        .Campo(u"titulo.nosso_numero", nosso)
        .Campo(u"titulo.nosso_numero.dv", digito);
    aRemessa.append(detalhe.TextoMaiusculo());

    // Measured after the append, the size is now the detail's own sequence number, not the next
    // one.
    const QString mensagem = MontaInstrucoesCNAB400(ATitulo, int(aRemessa.size()));
    // An empty message adds no line, so the next title's number, again taken from the list's size,
    // follows on directly.
    if (!mensagem.isEmpty()) aRemessa.append(Maiusculas(mensagem));
}

// Builds segments P and Q for each title and R only when there is a fine. What differs between
// banks comes in through ajustes, so a derived class can reuse the whole method by filling that
// structure.
QString TVizeBancoUnicredRS::SegmentosUnicred240(TVizeTitulo* ATitulo, const TSegmentos240& ajustes) {
    TVizeTitulo& t = *ATitulo;
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& av = s.SacadoAvalista;
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const QString codigoMora = CodigoMoraRemessa(ATitulo);
    const QString codigoMulta = CodigoMultaRemessa(ATitulo);
    // Each title owns three numbers by its place in the list: index 0 has 1 to 3, index 1 has 4 to
    // 6. A title not found gives -1, which is raised to 0 and numbered like the first.
    const qint64 i = qMax(0, VIZeBoleto().ListadeBoletos().IndexOf(ATitulo));

    // Interest is zeroed when there is no positive value, or when the flag is set and the code is
    // "5". With the flag off, a positive value is written even beside code "5".
    const bool semMora = t.ValorMoraJuros <= 0 || (ajustes.moraZeradaNoCodigo5 && codigoMora == u"5");
    QStringList segmentos;
    TRegistroCNAB p(RegistroDaPasta(u"SegmentoP"), Fontes(ATitulo));
    p.Campo(u"lote.sequencia", 3 * i + 1)
        .Campo(u"movimento", comando)
        .Campo(u"titulo.nosso_numero", nosso + digito)
        .Campo(u"titulo.carteira", CarteiraDoisUnicred(t.Carteira()))
        .Campo(u"titulo.numero_documento", ajustes.numeroDocumento)
        .Campo(u"titulo.caucionada", ajustes.caucionada)
        .Campo(u"juros.codigo", codigoMora)
        .Valor(u"juros.valor", semMora ? 0 : t.ValorMoraJuros)
        .Campo(u"desconto.codigo", CodigoDescontoRemessa(ATitulo))
        .Valor(u"desconto.valor", t.ValorDesconto > 0 ? t.ValorDesconto : 0)
        .Campo(u"protesto.codigo", ajustes.codigoProtesto)
        .Campo(u"protesto.dias", ajustes.diasProtesto);
    segmentos << p.Texto();

    TRegistroCNAB q(RegistroDaPasta(u"SegmentoQ"), Fontes(ATitulo));
    // The guarantor's kind is "2" for a company even without a document number, "1" for anyone
    // else with a number and "0" when there is none; the payer has no such third case.
    q.Campo(u"lote.sequencia", 3 * i + 2)
        .Campo(u"movimento", comando)
        .Campo(u"sacado.tipo_inscricao", s.Pessoa == pJuridica ? u"2"_s : u"1"_s)
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento)
        .Campo(u"avalista.tipo_inscricao", av.Pessoa == pJuridica  ? u"2"_s
                                           : !av.CNPJCPF.isEmpty() ? u"1"_s
                                                                   : u"0"_s);
    segmentos << q.Texto();

    // The condition is the rate, not the fine's code: a positive rate with code "3" still produces
    // the segment, with zeros as its amount.
    if (t.PercentualMulta > 0) {
        TRegistroCNAB r(RegistroDaPasta(u"SegmentoR"), Fontes(ATitulo));
        r.Campo(u"lote.sequencia", 3 * i + 3)
            .Campo(u"movimento", comando)
            .Campo(u"multa.codigo", codigoMulta)
            .Campo(u"multa.valor", ValorMultaUnicred(ATitulo, codigoMulta, 15, ajustes.multaTruncada));
        segmentos << r.Texto();
    }
    // The separator stands only between segments, so the text does not end in a line break.
    return segmentos.join(u"\r\n"_s);
}

// Supplies this bank's choices and leaves the rest of TSegmentos240 at its defaults: a blank
// caucionada, interest kept beside code "5" and a fine that is not cut to the cent.
QString TVizeBancoUnicredRS::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    TSegmentos240 ajustes;
    ajustes.numeroDocumento = t.NumeroDocumento;
    // Protest only with a date and days; the days go with the code written.
    const bool protesto = t.DataProtesto().isValid() && t.DiasDeProtesto() > 0;
    // Code and days are chosen by the same condition so that they agree: five days give the
    // title's option code with "05", and no protest gives "3" with "00".
    ajustes.codigoProtesto = protesto ? CodigoOpcaoTitulo(ATitulo) : u"3"_s;
    ajustes.diasProtesto = protesto ? CampoZ(t.DiasDeProtesto(), 2) : u"00"_s;
    return SegmentosUnicred240(ATitulo, ajustes);
}

} // namespace qelt::collection

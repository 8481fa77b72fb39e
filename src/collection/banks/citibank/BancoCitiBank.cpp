// Citibank: check digit, bar code, printed fields and the CNAB 240 remittance.
#include "collection/banks/citibank/BancoCitiBank.h"
#include "collection/DescricoesDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Named apart so that unity builds keep one registration per bank.
namespace registro_citibank {
QELT_REGISTRAR_BANCO(TVizeBancoCitiBank, cobCitiBank);
} // namespace registro_citibank

namespace {

// outra: the code of a kind of person neither natural nor legal.
QString PessoaCitiBank(TVizePessoa pessoa, QChar outra = u'9') {
    // One-character codes, unlike the two-character ones of Comum::CodigoPessoa.
    return pessoa == pFisica ? u"1"_s : (pessoa == pJuridica ? u"2"_s : QString(outra));
}

} // namespace

// The key "citibank" is the one GerarRegistroTransacao240 uses to fetch its record descriptions
// and movement codes.
TVizeBancoCitiBank::TVizeBancoCitiBank(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"citibank") {}

// Takes the whole nosso número with weights 2 to 9, and remainders 0 and 1 both give "0". For a
// number ending in 1 with zeros before it the sum is 1 x 2 = 2, so the digit is 11 - 2 = 9. The
// printed field, the bar code and segment P all take the digit from here and must keep agreeing.
QString TVizeBancoCitiBank::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return Comum::DigitoModulo11(fpModulo, ATitulo->NossoNumero());
}

// Composes the code without its general digit and inserts that digit last. With an 11-digit nosso
// número the free field has 1 + 3 + 9 + 11 + 1 = 25 digits; bank, currency, due factor and amount
// add 18, and the general digit makes 44.
QString TVizeBancoCitiBank::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    // The account in its ten-character form (base, sequence and digit): the last nine
    // digits of the account, whatever width it is stored with, and its digit.
    const QString conta =
        PadLeft(OnlyNumber(c.Conta()).right(9), 9, u'0') + OnlyNumber(c.ContaDigito).left(1);
    // The first of the ten account characters is left out: account 123456789 with digit 0 becomes
    // 1234567890 and enters the free field as 234567890.
    const QString campoLivre = u"3"_s + PadLeft(ATitulo->Carteira(), 3, u'0') + conta.mid(1, 9) +
                               ATitulo->NossoNumero().left(12) + CalcularDigitoVerificador(ATitulo);
    const QString codigo = CampoZ(fpNumero, 3) + u'9' + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    // The general digit is computed over the code without it and then takes the fifth place, after
    // the three bank digits and the currency digit 9.
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

QString TVizeBancoCitiBank::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

// A hyphen appears only before a digit that is filled in, since both digits are optional. Agency
// 00123 without a digit and account 12345678 with digit 9 print as 00123/12345678-9.
QString TVizeBancoCitiBank::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia().right(5) + (c.AgenciaDigito.trimmed().isEmpty() ? QString() : u"-"_s) +
           c.AgenciaDigito + u'/' + c.Conta() + (c.ContaDigito.trimmed().isEmpty() ? QString() : u"-"_s) +
           c.ContaDigito;
}

QString TVizeBancoCitiBank::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    // The position in the list of boletos numbers the records of the lot: the first title gets 1
    // and 2, the second 3 and 4. This holds only while every title yields exactly two segments and
    // the segments are written in list order.
    const int n = VIZeBoleto().ListadeBoletos().IndexOf(ATitulo);
    const QString movimento =
        TextosDados::CodigoDoTipo(u"citibank", u"Movimentos", t.OcorrenciaOriginal.Tipo, u"01");
    // Issuers without a code of their own are written blank, at the field's width.
    const QString emissao =
        c.ResponEmissao == tbCliEmite ? u"2"_s : (c.ResponEmissao == tbBancoEmite ? u"1"_s : u" "_s);
    // Compared without regard to case, so "dm" and "DMI" both become species 03; everything else
    // is sent as 99.
    const bool dm = t.EspecieDoc.compare(u"DM"_s, Qt::CaseInsensitive) == 0 ||
                    t.EspecieDoc.compare(u"DMI"_s, Qt::CaseInsensitive) == 0;
    const QDate vencimento = t.Vencimento();
    // Only a date strictly after the due date counts as a protest. One on the due date itself
    // gives code 3 and "00" days.
    const bool protesto = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;

    TRegistroCNAB p(DescricoesDados::Registro(u"citibank", u"SegmentoP"), Fontes(ATitulo));
    // Emission and distribution receive the same code. The discount's day is the due date, and no
    // date is sent when the discount is zero. A protest 5 days after the due date gives code 1 and
    // "05". The write-off code is 1 only for a write-off date after the due date, otherwise 2.
    p.Campo(u"lote.sequencia", 2 * n + 1)
        .Campo(u"movimento", movimento)
        .Campo(u"titulo.nosso_numero", t.NossoNumero() + CalcularDigitoVerificador(ATitulo))
        .Campo(u"titulo.carteira", c.Modalidade.left(1))
        .Campo(u"emissao.responsavel", emissao)
        .Campo(u"distribuicao.responsavel", emissao)
        .Campo(u"titulo.especie", dm ? u"03"_s : u"99"_s)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", t.ValorDesconto == 0 ? QDate() : vencimento)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"titulo.seu_numero", t.NumeroDocumento)
        .Campo(u"protesto.codigo", protesto ? u"1"_s : u"3"_s)
        .Campo(u"protesto.dias", protesto ? CampoZ(vencimento.daysTo(t.DataProtesto()), 2).left(2) : u"00"_s)
        .Campo(u"baixa.codigo", t.DataBaixa.isValid() && t.DataBaixa > vencimento ? u"1"_s : u"2"_s);

    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    // Padding the digits with zeros makes an empty document and one of zeros alike, so both count
    // as no guarantor and give registration type "0" whatever the person's kind says.
    const bool comAvalista = PadRight(OnlyNumber(a.CNPJCPF), 15, u'0') != QString(15, u'0');
    // Zeros lost on the left are restored before the split, otherwise the two parts would shift:
    // 1310100 becomes 01310100 and is sent as 01310 and 100.
    const QString cep = PadLeft(OnlyNumber(s.CEP), 8, u'0');
    TRegistroCNAB q(DescricoesDados::Registro(u"citibank", u"SegmentoQ"), Fontes(ATitulo));
    // Segment Q takes the even sequence number right after its segment P and repeats its movement
    // code. The comma in the address is written only when there is a number.
    q.Campo(u"lote.sequencia", 2 * n + 2)
        .Campo(u"movimento", movimento)
        .Campo(u"sacado.tipo_inscricao", PessoaCitiBank(s.Pessoa))
        .Campo(u"sacado.endereco",
               (s.Logradouro + (s.Numero.isEmpty() ? QString() : u", "_s + s.Numero)).trimmed())
        .Campo(u"sacado.cep", cep.left(5))
        .Campo(u"sacado.cep_sufixo", cep.right(3))
        .Campo(u"avalista.tipo_inscricao", comAvalista ? PessoaCitiBank(a.Pessoa) : u"0"_s);

    // The lot totals grow as a side effect: two records, one title and its amount. Generating the
    // same title twice would count it twice, and ValorTotalDocs returns the accumulated amount.
    fpQtdRegsLote += 2;
    ++fpQtdRegsCobranca;
    fpVlrRegsCobranca += t.ValorDocumento();
    return Linhas({p.Texto(), q.Texto()});
}

} // namespace qelt::collection

// CrediSIS: identity, nosso número and its digit, printed fields and bar code.
#include "collection/banks/credisis/BancoCredisis.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoCredisis, cobCrediSIS);

TVizeBancoCredisis::TVizeBancoCredisis(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"credisis") {}

// The remittance header, the detail and the return reading all ask here which variant applies, so
// the three stay in step. Six characters select the short variant, seven the long one, and
// surrounding blanks do not count.
bool TVizeBancoCredisis::ConvenioLongo() const {
    return Cedente().Convenio.trimmed().size() >= 7;
}

QString TVizeBancoCredisis::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return DigitoModulo11(ATitulo->NossoNumero());
}

QString TVizeBancoCredisis::DigitoModulo11(const QString& ADigitos) {
    return Comum::DigitoModulo11(fpModulo, ADigitos, 9, u"1");
}

// The widths add up to 3 + 1 + 4 + 6 + 6 = 20. With digit 5, agency 0001, convênio 123456 and
// sequence 123 the result is 09750001123456000123. The digit is a parameter because the printed
// field and the bar code put different ones in the same place.
QString TVizeBancoCredisis::NossoNumeroComDigito(TVizeTitulo* ATitulo, const QString& ADigito) {
    const TVizeCedente& c = Cedente();
    const int sequencia = InteiroEstrito(OnlyNumber(ATitulo->NossoNumero()));
    return CampoZ(fpAOwner->Numero(), 3) + ADigito + CampoN(OnlyNumber(c.Agencia()), 4) +
           CampoN(OnlyNumber(c.Convenio), 6) + CampoZ(sequencia, 6);
}

// This string, with the digit of the nosso número itself, is also what CNAB 240 segments P and Q
// carry.
QString TVizeBancoCredisis::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return NossoNumeroComDigito(ATitulo, CalcularDigitoVerificador(ATitulo));
}

// The bank's free field carries the check digit of the beneficiary's CPF/CNPJ (same modulo 11),
// not the nosso número's.
QString TVizeBancoCredisis::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const QString documento = OnlyNumber(Cedente().CNPJCPF());
    // Checked before the digit is computed, since an empty document has no digits to weigh.
    if (documento.isEmpty())
        throw EVizeBoleto(u"CrediSIS: informe o CPF/CNPJ do beneficiário para o código de barras."_s);
    // Five zeros and the 20-digit number fill the 25 places of the free field, giving 43 digits
    // before the general one is inserted.
    const QString codigo = CampoZ(fpNumero, 3) + u'9' + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + u"00000"_s +
                           NossoNumeroComDigito(ATitulo, DigitoModulo11(documento));
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

QString TVizeBancoCredisis::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    bool ok = false;
    // The conversion drops leading zeros, so account 00012345 prints as 12345. Text that is not a
    // whole number within int range prints as 0.
    const int conta = c.Conta().trimmed().toInt(&ok);
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + QString::number(ok ? conta : 0) + u'-' +
           c.ContaDigito;
}

QString TVizeBancoCredisis::MontarCampoCarteira(TVizeTitulo* ATitulo) {
    const QString& modalidade = Cedente().Modalidade;
    // The slash appears only with a modality: carteira 18 and modality 027 print as 18/027, and
    // without one just as 18.
    return modalidade.isEmpty() ? ATitulo->Carteira() : ATitulo->Carteira() + u'/' + modalidade;
}

QString TVizeBancoCredisis::MontarNossoNumeroConvenio(TVizeTitulo* ATitulo) {
    const QString convenio = Cedente().Convenio;
    const QString nosso = ATitulo->NossoNumero();
    const QString& carteira = ATitulo->Carteira();
    const int maximo = CalcularTamMaximoNossoNumero(carteira, nosso);
    const qsizetype tamanho = convenio.size();
    // Must come before the tests on length alone, because a six-character convênio would otherwise
    // always take the 11-place form below. Here the nosso número uses all 17 places and the
    // convênio is not written.
    if ((carteira == u"16" || carteira == u"18") && tamanho == 6 && maximo == 17) return CampoN(nosso, 17);
    // Four places for the convênio and seven for the number, 11 in all.
    if (tamanho <= 4) return CampoN(convenio, 4) + PadLeft(nosso, 7, u'0');
    // The record has 11 places for both: a longer nosso número keeps its last five digits.
    if (tamanho <= 6) return CampoN(convenio, 6) + (nosso.size() > 5 ? nosso.right(5) : CampoN(nosso, 5));
    // Seven places and the last ten digits of the number, up to 17 in all. A longer convênio falls
    // through, and the number goes out without a prefix.
    if (tamanho == 7) return CampoN(convenio, 7) + nosso.right(10);
    return nosso;
}

} // namespace qelt::collection

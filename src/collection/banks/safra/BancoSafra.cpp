// Banco Safra and Safra via Bradesco: check digits, printed fields and bar codes.
#include "collection/banks/safra/BancoSafra.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoSafra, cobBancoSafra);
QELT_REGISTRAR_BANCO(TVizeBancoSafraBradesco, cobSafraBradesco);

namespace {

// The last n characters, zero-filled on the left to n.
QString UltimosSafra(const QString& texto, int n) {
    return PadLeft(texto.right(n), n, u'0');
}

QString AnoDocumentoSafra(const TVizeTitulo& t) {
    return t.DataDocumento.isValid() ? t.DataDocumento.toString(u"yy"_s) : u"00"_s;
}

} // namespace

TVizeBancoSafra::TVizeBancoSafra(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpNumero = 422;
    fpDigito = 7;
    fpNome = u"Banco Safra"_s;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 1;
    fpTamanhoMaximoNossoNum = 9;
    fpLayoutVersaoArquivo = 87;
    fpLayoutVersaoLote = 45;
}

unsigned TVizeBancoSafra::VariantesCNAB() const {
    // The remittance and return records are not written yet: refuse them all.
    return 0;
}

QString TVizeBancoSafra::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString nosso = ATitulo->NossoNumero();
    int soma = 0, peso = 2;
    for (qsizetype i = nosso.size() - 1; i >= 0; --i) {
        soma += InteiroEstrito(nosso.at(i)) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    if (resto == 0) return u"1"_s;
    if (resto == 1) return u"0"_s;
    return QString::number(11 - resto);
}

QString TVizeBancoSafra::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return UltimosSafra(ATitulo->NossoNumero(), 9);
}

QString TVizeBancoSafra::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return UltimosSafra(c.Agencia(), 5) + u" / "_s + PadLeft(c.Conta(), 8, u'0') +
           PadLeft(c.ContaDigito, 1, u'0');
}

QString TVizeBancoSafra::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    const QString corpo = u"4229"_s + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                          CampoValor(ATitulo->ValorDocumento(), 10) + u'7' + UltimosSafra(c.Agencia(), 5) +
                          PadLeft(c.Conta(), 8, u'0') + PadLeft(c.ContaDigito, 1, u'0') +
                          UltimosSafra(ATitulo->NossoNumero(), 9) + u'2';
    return u"4229"_s + DigitoGeralCodigoBarras(corpo) + corpo.mid(4);
}

TVizeBancoSafraBradesco::TVizeBancoSafraBradesco(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpNumero = 237;
    fpDigito = 2;
    fpNome = u"Banco Safra"_s;
    fpNumeroCorrespondente = 422;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpTamanhoMaximoNossoNum = 9;
}

unsigned TVizeBancoSafraBradesco::VariantesCNAB() const {
    // CNAB 240 would be headers and trailers only, and the CNAB 400 records are not
    // written yet: refuse them all.
    return 0;
}

QString TVizeBancoSafraBradesco::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return NumeracaoBradesco::DigitoNossoNumero(ATitulo->Carteira() + AnoDocumentoSafra(*ATitulo) +
                                                ATitulo->NossoNumero());
}

QString TVizeBancoSafraBradesco::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira() + u'/' + AnoDocumentoSafra(*ATitulo) + u' ' + ATitulo->NossoNumero() + u'-' +
           CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoSafraBradesco::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

QString TVizeBancoSafraBradesco::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    const QString campoLivre = NumeracaoBradesco::CampoLivre(
        {c.Agencia(), ATitulo->Carteira(), AnoDocumentoSafra(*ATitulo) + ATitulo->NossoNumero(), c.Conta()});
    const QString corpo = u"2379"_s + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                          CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    return u"2379"_s + DigitoGeralCodigoBarras(corpo) + corpo.mid(4);
}

} // namespace qelt::collection

// Cora: printed nosso número and beneficiary code, bar code, and the refused CNAB files.
#include "collection/banks/cora/BancoCora.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoCora, cobBancoCora);

// Builds the exception and returns it; the overrides in the header do the throwing, which is why
// those with a return type need no return statement.
EVizeBoletoCoraException TVizeBancoCora::NaoImplementado(const char* operacao) {
    return EVizeBoletoCoraException(QStringLiteral("ESSE METODO %1 %2 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE")
                                        .arg(u"TVizeBancoCora"_s, QString::fromLatin1(operacao)));
}

TVizeBancoCora::TVizeBancoCora(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"cora") {}

// The first eight digits of the beneficiary's document go before the nosso número. The bar code
// embeds this same string in its free field, so a change to the printed form changes the bar code
// too.
QString TVizeBancoCora::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return OnlyNumber(Cedente().CNPJCPF()).left(8) + ATitulo->NossoNumero();
}

QString TVizeBancoCora::MontarCampoCodigoCedente(TVizeTitulo*) {
    return Cedente().Agencia();
}

QString TVizeBancoCora::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    // Short parts would give a code the payer's bank refuses: each must have its width.
    const QString documento = OnlyNumber(Cedente().CNPJCPF());
    const QString nosso = ATitulo->NossoNumero();
    const QString& carteira = ATitulo->Carteira();
    // Stops at the first requirement not met, before any part of the code is composed.
    const auto exigir = [](bool atendido, QStringView requisito) {
        if (!atendido)
            throw EVizeBoletoCoraException(u"Banco CORA: "_s + requisito.toString() +
                                           u" para o código de barras."_s);
    };
    // At least eight digits are enough because only the first eight are used, so an 11-digit CPF
    // passes as well as a CNPJ.
    exigir(documento.size() >= 8, u"o CNPJ/CPF do beneficiário precisa de ao menos 8 dígitos");
    // Length alone would accept ten characters with a hyphen among them; comparing with the
    // digits-only form rules that out.
    exigir(nosso.size() == 10 && OnlyNumber(nosso) == nosso, u"o nosso número precisa de 10 dígitos");
    exigir(carteira.size() == 2 && OnlyNumber(carteira) == carteira, u"a carteira precisa de 2 dígitos");
    // The free field is 5 zeros + 8 + 10 + 2 = 25 digits, which with the 18 before it gives 43;
    // the general digit inserted below completes the 44.
    const QString codigo =
        CampoZ(fpAOwner->Numero(), 3) + u'9' + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
        CampoValor(ATitulo->ValorDocumento(), 10) + u"00000"_s + MontarCampoNossoNumero(ATitulo) + carteira;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

} // namespace qelt::collection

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

namespace {

EVizeBoletoCoraException NaoImplementado(const char* operacao) {
    return EVizeBoletoCoraException(QStringLiteral("ESSE METODO %1 %2 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE")
                                        .arg(u"TVizeBancoCora"_s, QString::fromLatin1(operacao)));
}

} // namespace

TVizeBancoCora::TVizeBancoCora(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"cora") {}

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
    if (documento.size() < 8)
        throw EVizeBoletoCoraException(
            u"Banco CORA: o CNPJ/CPF do beneficiário precisa de ao menos 8 dígitos para o código de barras."_s);
    if (nosso.size() != 10 || OnlyNumber(nosso) != nosso)
        throw EVizeBoletoCoraException(
            u"Banco CORA: o nosso número precisa de 10 dígitos para o código de barras."_s);
    if (carteira.size() != 2 || OnlyNumber(carteira) != carteira)
        throw EVizeBoletoCoraException(
            u"Banco CORA: a carteira precisa de 2 dígitos para o código de barras."_s);
    const QString codigo =
        CampoZ(fpAOwner->Numero(), 3) + u'9' + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
        CampoValor(ATitulo->ValorDocumento(), 10) + u"00000"_s + MontarCampoNossoNumero(ATitulo) + carteira;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

void TVizeBancoCora::GerarRegistroHeader400(int, QStringList&) {
    throw NaoImplementado("Remessa 400");
}

QString TVizeBancoCora::GerarRegistroHeader240(int) {
    throw NaoImplementado("Remessa 240");
}

void TVizeBancoCora::LerRetorno400(QStringList&) {
    throw NaoImplementado("Retorno 400");
}

void TVizeBancoCora::LerRetorno240(QStringList&) {
    throw NaoImplementado("Retorno 240");
}

} // namespace qelt::collection

// Unicred do Brasil: identity, check digit and printed nosso número.
#include "collection/banks/unicred/BancoUnicredES.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace registro_unicred_es {
QELT_REGISTRAR_BANCO(TVizeBancoUnicredES, cobUnicredES);
} // namespace registro_unicred_es

TVizeBancoUnicredES::TVizeBancoUnicredES(TVizeBanco* AOwner) : TVizeBancoUnicredRS(AOwner) {
    fpDigito = 8;
    fpNome = u"UNICRED DO BRASIL"_s;
    fpNumero = 136;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 10;
    fpTamanhoCarteira = 2;
}

QString TVizeBancoUnicredES::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero();
}

QString TVizeBancoUnicredES::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString base = ComporBaseNossoNumero(ATitulo);
    int soma = 0;
    int peso = 2;
    for (qsizetype i = base.size() - 1; i >= 0; --i) {
        soma += (base[i].unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

QString TVizeBancoUnicredES::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

} // namespace qelt::collection

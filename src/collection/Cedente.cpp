/*
 * Brings the beneficiary's branch, account and tax number to their stored form. The two widths
 * come from the bank of the owning boleto component at the moment of the call, so a bank chosen
 * later does not refit values already set.
 */
#include "collection/Cedente.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"

namespace qelt::collection {

QString TVizeCedente::AjustarLargura(const QString& value, int largura) const {
    bool ok = false;
    const qint64 numero = value.trimmed().toLongLong(&ok);
    // Text that is no number, and zero, come back exactly as given, blanks included; with a width
    // of 5, " 0123 " is read as 123 and becomes "00123".
    if (!ok || numero == 0) return value;
    return PadLeft(QString::number(numero), largura, u'0'); // a longer number keeps its first digits
}

void TVizeCedente::SetAgencia(const QString& value) {
    if (value == fAgencia) return;
    fAgencia = AjustarLargura(value, fVIZeBoleto->Banco().TamanhoAgencia());
}

void TVizeCedente::SetConta(const QString& value) {
    if (value == fConta) return;
    fConta = AjustarLargura(value, fVIZeBoleto->Banco().TamanhoConta());
}

void TVizeCedente::SetCNPJCPF(const QString& value) {
    if (value == fCNPJCPF) return;
    const QString digitos = OnlyNumber(value);
    if (digitos.isEmpty()) {
        fCNPJCPF.clear();
        return;
    }
    // Eleven digits make a CPF even under pJuridica. Either check raises before fCNPJCPF is
    // assigned, so a refused number leaves the former one in place.
    const bool cpf = fTipoInscricao == pFisica || digitos.size() == 11;
    if (cpf) {
        const QString numero = PadLeft(digitos.right(11), 11, u'0');
        if (!ValidarCPF(numero)) throw EVizeBoleto(QStringLiteral("CPF inválido: %1").arg(value));
        fCNPJCPF = FormatarCPF(numero);
    } else {
        const QString numero = PadLeft(digitos.right(14), 14, u'0');
        if (!ValidarCNPJ(numero)) throw EVizeBoleto(QStringLiteral("CNPJ inválido: %1").arg(value));
        fCNPJCPF = FormatarCNPJ(numero);
    }
}

} // namespace qelt::collection

/*
 * Computes the note's figures: the spreading of note values over items, the interstate ICMS split
 * and the note total. The functions keep no state between calls, and tax rates come through the
 * lookup the caller passes in. Shares and tax amounts are rounded at each step, so the order of
 * roundings is part of the result.
 */
#include "nfe/TotaisNFe.h"

#include "dfe/AliquotasNFe.h"
#include "fiscal/nfe/modelo/GruposICMS.h"
#include "nfe/Registro.h"
#include "platform/brasil/Dinheiro.h"

#include <cmath>

namespace qelt::nfe {

std::vector<TValoresRateio> Rateia(const TValoresRateio& nota, const std::vector<double>& totais) {
    std::vector<TValoresRateio> r(totais.size());
    if (totais.empty()) return r;
    double subtotal = 0;
    size_t maior = 0;
    for (size_t i = 0; i < totais.size(); ++i) {
        subtotal += totais[i];
        if (totais[i] > totais[maior]) maior = i;
    }
    // The zero test avoids a division by zero. Each share is rounded alone: 20.00 over three items
    // of 50.00 gives 6.67 each, which adds up to 20.01.
    auto parte = [&](double valor, double total) {
        return subtotal == 0 ? 0.0 : br::ArredondaReais(valor / subtotal * total);
    };
    TValoresRateio soma;
    for (size_t i = 0; i < totais.size(); ++i) {
        r[i].Desconto = parte(nota.Desconto, totais[i]);
        r[i].Seguro = parte(nota.Seguro, totais[i]);
        r[i].Outros = parte(nota.Outros, totais[i]);
        r[i].Frete = parte(nota.Frete, totais[i]);
        soma.Desconto += r[i].Desconto;
        soma.Seguro += r[i].Seguro;
        soma.Outros += r[i].Outros;
        soma.Frete += r[i].Frete;
    }
    // The difference may be negative: with 20.00 against a sum of 20.01 the largest item drops
    // from 6.67 to 6.66, and the shares add up exactly.
    r[maior].Frete = br::ArredondaReais(r[maior].Frete + br::ArredondaReais(nota.Frete - soma.Frete));
    r[maior].Desconto =
        br::ArredondaReais(r[maior].Desconto + br::ArredondaReais(nota.Desconto - soma.Desconto));
    r[maior].Outros = br::ArredondaReais(r[maior].Outros + br::ArredondaReais(nota.Outros - soma.Outros));
    r[maior].Seguro = br::ArredondaReais(r[maior].Seguro + br::ArredondaReais(nota.Seguro - soma.Seguro));
    return r;
}

TParticao CalculaDifal(const TEntradaDifal& e,
                       const std::function<double(const QString&, const QString&)>& buscaIcms) {
    TParticao p;
    if (!e.RecolheFcp || e.UFCliente == e.UFEmpresa || !e.ConsumidorFinal || e.Isento != "2" ||
        e.FcpProduto <= 0)
        return p;
    // Drops the leading origin digit of the CST: "010" becomes "10".
    const QString sit = e.Cst.mid(1, 2);
    // With a base of 1000.00, 18% at the destination, 12% interstate and 2% FCP, FCP is 20.00 and
    // the difference 60.00, which the two DIFAL percentages then divide.
    auto aplica = [&](double base, double aliqDestino) {
        p.VBCUFDest = base;
        p.PFCPUFDest = e.FcpProduto;
        p.PICMSUFDest = aliqDestino;
        p.PICMSInter = dfe::AliquotaInterestadualNFe(e.Origem, buscaIcms(e.UFEmpresa, e.UFCliente));
        p.PICMSInterPart = e.DifalDestino;
        p.VFCPUFDest = br::ArredondaReais(p.PFCPUFDest / 100.0 * p.VBCUFDest);
        const double d = br::ArredondaReais((p.PICMSUFDest - p.PICMSInter) / 100.0 * p.VBCUFDest);
        p.VICMSUFDest = br::ArredondaReais(e.DifalDestino / 100.0 * d);
        p.VICMSUFRemet = br::ArredondaReais(e.DifalOrigem / 100.0 * d);
    };
    const fiscal::nfe::TBlocosICMS cst = fiscal::nfe::BlocosSituacaoICMS(false, sit);
    const fiscal::nfe::TBlocosICMS csosn = fiscal::nfe::BlocosSituacaoICMS(true, e.Csosn);
    // the own ICMS under the regime normal; under Simples Nacional the ST the seller computes
    const bool tributada = cst.Proprio || csosn.St;
    const bool retida = cst.Retido || csosn.Retido;
    if ((tributada || retida) && e.UFCliente.trimmed().isEmpty())
        throw ENFe(
            QStringLiteral("O destinatário não tem UF cadastrada: informe a UF no cadastro do cliente."));
    if (tributada) aplica(e.BaseIcms, buscaIcms(e.UFCliente, e.UFCliente));
    // Both tests can hold for one item; this call then rewrites every field the first one set.
    if (retida) aplica(e.Total, buscaIcms(e.UFEmpresa, e.UFCliente));
    return p;
}

double TotalNota(const TSomasNota& s, TFormaNFe /*forma*/) {
    const auto c = [](double v) { return br::Centavos(v); };
    // Adding whole cents keeps binary fractions out of the sum: 0.10 and 0.20 are added as 10 + 20
    // and return as 0.30.
    const long long t = c(s.Subtotal) + c(s.TotalIpi) + c(s.Frete) + c(s.Outros) + c(s.Seguro) +
                        c(s.ValorIcmsSt) + c(s.VFcpSt) - c(s.Desconto) - c(s.Desoneracao);
    return static_cast<double>(t) / 100.0;
}

} // namespace qelt::nfe

#include "nfe/TotaisNFe.h"

#include "nfe/Registro.h"

#include <cmath>

namespace qelt::nfe {

double Centavos(double x) {
    return std::trunc(x / 0.01 + (x >= 0 ? 0.5 : -0.5)) * 0.01;
}

std::vector<TValoresRateio> Rateia(const TValoresRateio& nota, const std::vector<double>& totais) {
    std::vector<TValoresRateio> r(totais.size());
    if (totais.empty()) return r;
    double subtotal = 0;
    size_t maior = 0;
    for (size_t i = 0; i < totais.size(); ++i) {
        subtotal += totais[i];
        if (totais[i] > totais[maior]) maior = i;
    }
    auto parte = [&](double valor, double total) {
        return subtotal == 0 ? 0.0 : Centavos(valor / subtotal * total);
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
    r[maior].Frete = Centavos(r[maior].Frete + Centavos(nota.Frete - soma.Frete));
    r[maior].Desconto = Centavos(r[maior].Desconto + Centavos(nota.Desconto - soma.Desconto));
    r[maior].Outros = Centavos(r[maior].Outros + Centavos(nota.Outros - soma.Outros));
    r[maior].Seguro = Centavos(r[maior].Seguro + Centavos(nota.Seguro - soma.Seguro));
    return r;
}

TParticao CalculaDifal(const TEntradaDifal& e,
                       const std::function<double(const QString&, const QString&)>& buscaIcms) {
    TParticao p;
    if (!e.RecolheFcp || e.UFCliente == e.UFEmpresa || !e.ConsumidorFinal || e.Isento != "2" ||
        e.FcpProduto <= 0)
        return p;
    const QString sit = e.Cst.mid(1, 2);
    auto aplica = [&](double base, double aliqDestino) {
        p.VBCUFDest = base;
        p.VFCP = e.FcpProduto;
        p.PICMSUFDest = aliqDestino;
        p.PICMSInter = buscaIcms(e.UFEmpresa, e.UFCliente);
        p.PICMSInterPart = e.DifalDestino;
        p.VFCPUFDest = Centavos(p.VFCP / 100.0 * p.VBCUFDest);
        const double d = Centavos((p.PICMSUFDest - p.PICMSInter) / 100.0 * p.VBCUFDest);
        p.VICMSUFDest = Centavos(e.DifalDestino / 100.0 * d);
        p.VICMSUFRemet = Centavos(e.DifalOrigem / 100.0 * d);
    };
    const bool tributada = QStringList{"00", "10", "20", "70", "51", "90"}.contains(sit) ||
                           QStringList{"201", "202", "203", "900"}.contains(e.Csosn);
    const bool retida = sit == "60" || e.Csosn == "500";
    if ((tributada || retida) && e.UFCliente.trimmed().isEmpty())
        throw ENFe(
            QStringLiteral("O destinatário não tem UF cadastrada: informe a UF no cadastro do cliente."));
    if (tributada) aplica(e.BaseIcms, buscaIcms(e.UFCliente, e.UFCliente));
    if (retida) aplica(e.Total, buscaIcms(e.UFEmpresa, e.UFCliente));
    return p;
}

double TotalNota(const TSomasNota& s, TFormaNFe forma) {
    auto c = [](double v) { return std::llround(v * 100.0); };
    long long t = c(s.Subtotal) + c(s.TotalIpi) + c(s.Frete) + c(s.Outros) + c(s.Seguro) + c(s.ValorIcmsSt) -
                  c(s.Desconto) - c(s.Desoneracao);
    if (forma == TFormaNFe::Principal) t += c(s.VFcpSt);
    return static_cast<double>(t) / 100.0;
}

} // namespace qelt::nfe

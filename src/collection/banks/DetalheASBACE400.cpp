#include "collection/banks/DetalheASBACE400.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

TCamposDetalheASBACE400 CamposDetalheASBACE400(const TVizeTitulo& t, const TVizeCedente& c) {
    TCamposDetalheASBACE400 campos;
    const TVizeSacado& s = t.Sacado;
    const auto& avalista = s.SacadoAvalista;
    campos.tipoAvalista = u"0"_s;
    if (!avalista.CNPJCPF.isEmpty())
        campos.tipoAvalista = avalista.Pessoa == pFisica     ? u"1"_s
                              : avalista.Pessoa == pJuridica ? u"2"_s
                                                             : u"9"_s;
    // Slips the bank pre-prints count with those it issues.
    campos.emiteCliente = c.ResponEmissao == tbCliEmite || c.ResponEmissao == tbBancoNaoReemite;
    if (t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento())
        campos.instrucoes = u"P6"_s + CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
    else
        campos.instrucoes =
            PadLeft(t.Instrucao1.trimmed(), 2, u'0') + PadLeft(t.Instrucao2.trimmed(), 2, u'0');
    campos.tipoSacado = s.Pessoa == pFisica ? u"01"_s : s.Pessoa == pJuridica ? u"02"_s : u"99"_s;
    campos.dataDesconto = (t.DataDesconto.isValid() && t.DataDesconto >= QDate(2000, 1, 1))
                              ? DataCNAB(t.DataDesconto, u"ddmmyy"_s)
                              : u"000000"_s;
    return campos;
}

} // namespace qelt::collection

#include "collection/banks/DetalheASBACE400.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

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
    campos.tipoSacado = Comum::CodigoPessoa(s.Pessoa);
    campos.dataDesconto = Comum::DataDesde2000(t.DataDesconto);
    return campos;
}

} // namespace qelt::collection

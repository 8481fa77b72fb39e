// The complemented and annulled CT-e, the authorised downloaders and the technical
// responsible.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/xml/CTeW.h"
#include "fiscal/cte/xml/TextosCTeW.h"

#include <QSet>

namespace qelt::fiscal::cte {

using namespace escritacte;

void TCTeW::EscreverInfCteComp() {
    if (CTe.ide.tpCTe != tcComplemento) return;
    const QString desc = S("Chave do DFe");
    if (VersaoDF == ve400) {
        // One group for each key. An empty list writes nothing, and the limit below does not cut
        // the list: with eleven keys all eleven are written and one alert is added.
        for (const auto& c : CTe.infCteComp10) {
            Grupo(S("infCteComp"), S("#382"));
            Chave(S("#383"), S("chCTe"), c->chCTe, desc, desc);
            Fecha(S("infCteComp"));
        }
        Limite(CTe.infCteComp10.Count(), 10, S("#382"), S("infCteComp"), QString());
        return;
    }
    Grupo(S("infCteComp"), S("#410"));
    // Layout 2.00 names the tag chave and 3.00 chCTe, the same choice LerInfCteComp makes when
    // reading. The group is written even when the key is empty, so the required field can report
    // it.
    Chave(S("#411"), V2() ? S("chave") : S("chCTe"), CTe.infCteComp.chave, desc, desc);
    Fecha(S("infCteComp"));
}

void TCTeW::EscreverInfCteAnu() {
    // The group belongs to annulment documents only; for other kinds the data in the model is
    // ignored.
    if (CTe.ide.tpCTe != tcAnulacao) return;
    Grupo(S("infCteAnu"), S("#412"));
    Chave(S("#413"), S("chCte"), CTe.infCteAnu.chCTe, S("Chave do DFe"), S("Chave do DFe"));
    Campos({{"#414", "dEmi", tcDat, 10, 10, 1, CTe.infCteAnu.dEmi, "Data de emissão"}});
    Fecha(S("infCteAnu"));
}

void TCTeW::EscreverAutXML() {
    // A party of the document may always download it: repeating it is left out of the XML,
    // and the model keeps its list as the caller filled it.
    const QSet<QString> partes{TrimControle(CTe.rem.CNPJCPF), TrimControle(CTe.dest.CNPJCPF),
                               TrimControle(CTe.exped.CNPJCPF), TrimControle(CTe.receb.CNPJCPF),
                               TrimControle(CTe.toma.CNPJCPF)};
    // Counts what is written, not what the list holds: twelve entries of which two are parties
    // give 10 and no alert.
    int escritos = 0;
    for (const auto& a : CTe.autXML) {
        if (partes.contains(TrimControle(a->CNPJCPF))) continue;
        Grupo(S("autXML"), S("#415"));
        CNPJCPF(S("#416"), S("#417"), a->CNPJCPF);
        Fecha(S("autXML"));
        ++escritos;
    }
    Limite(escritos, 10, S("#415"), S("autXML"), S("Autorizados para download do XML do DF-e"));
}

void TCTeW::EscreverInfRespTec() {
    const TinfRespTec& r = CTe.infRespTec;
    if (r.CNPJ.isEmpty()) return;
    Grupo(S("infRespTec"), S("#081"));
    CNPJ(S("#82"), r.CNPJ);
    // Identifier and hash go together: both rows are written only when the identifier is not zero
    // and the code is present.
    const bool csrt = IdCSRT != 0 && !CSRT.isEmpty();
    // The hash row's value is computed even when the row is left out, hence the condition inside
    // it. The hash covers chaveCTe_, so GerarChave must have run first.
    Campos({
        {"#083", "xContato", tcStr, 2, 60, 1, r.xContato, "Nome da pessoa a ser contatada"},
        {"#084", "email", tcStr, 6, 60, 1, r.email, "Endereço de E-mail"},
        {"#085", "fone", tcStr, 7, 12, 1, r.fone, "Telefone"},
        {"#086", "idCSRT", tcInt, 3, 3, 1, IdCSRT,
         "Identificador do código de segurança do responsável técnico", csrt},
        {"#087", "hashCSRT", tcStr, 28, 28, 1, csrt ? CalcularHashCSRT(CSRT, chaveCTe_) : QString(),
         "Hash do token do código de segurança do responsável técnico", csrt},
    });
    Fecha(S("infRespTec"));
}

void TCTeW::EscreverInfSolicNFF() {
    const QString& x = CTe.infSolicNFF.xSolic;
    // A blank request writes no group at all, so the required field inside raises no alert.
    if (TrimControle(x).isEmpty()) return;
    Grupo(S("infSolicNFF"), S("#176"));
    // The simplified CT-e allows 2000 characters, the normal one 8000.
    Campos({{"#177", "xSolic", tcStr, 2, ModeloDF == moCTeSimp ? 2000 : 8000, 1, x,
             "Solicitação do pedido de emissão da NFF"}});
    Fecha(S("infSolicNFF"));
}

void TCTeW::EscreverInfPAA() {
    const TinfPAA& p = CTe.infPAA;
    if (TrimControle(p.CNPJPAA).isEmpty()) return;
    Grupo(S("infPAA"), S("#178"));
    // The same digits are written and checked, so punctuation in the model does not raise an
    // alert. A wrong check digit gives an alert after the field and the group is still written.
    const QString cnpj = SomenteDigitos(TrimControle(p.CNPJPAA));
    Campos({{"#179", "CNPJPAA", tcEsp, 14, 14, 1, cnpj, "CNPJ do Provedor de Assinatura e Autorização", true,
             !ValidarCNPJ(cnpj)}});
    // RSAKeyValue lies inside PAASignature, so the groups are closed in reverse order. Once the
    // CNPJ is present these fields are required, and their groups are written even if the values
    // are empty.
    Grupo(S("PAASignature"), S("#180"));
    Campos({{"#181", "SignatureValue", tcStr, 1, 1000, 1, p.PAASignature.SignatureValue,
             "Assinatura digital padrão RSA"}});
    Grupo(S("RSAKeyValue"), S("#182"));
    Campos({{"#183", "Modulus", tcStr, 1, 1000, 1, p.PAASignature.Modulus, "Módulo da chave pública"},
            {"#184", "Exponent", tcStr, 1, 20, 1, p.PAASignature.Exponent, "Expoente da chave pública"}});
    Fecha(S("RSAKeyValue"));
    Fecha(S("PAASignature"));
    Fecha(S("infPAA"));
}

} // namespace qelt::fiscal::cte

// A note's rows rewritten from the XML the authority holds, for the recovery commands.
#include "nfce/RegravaNFCeXML.h"

#include "dfe/nfce/RegravaLinhasNFCe.h"
#include "fiscal/nfe/NotaFiscal.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"

namespace qelt::nfce {

namespace fn = qelt::fiscal::nfe;

void RegravaNFCeXML(core::TSessao sessao, fn::TVizeNFe& comp, int codigo, const QString& xml) {
    if (xml.trimmed().isEmpty()) return;
    fn::TNotasFiscais& notas = comp.NotasFiscais();
    notas.Clear();
    // an unreadable XML must not cost the note its items
    if (!notas.LoadFromString(xml, false) || notas.Count() == 0)
        throw Exception(QStringLiteral("XML da NFC-e inválido!"));
    data::TConnection& banco = sessao.Banco();
    data::TTransactionGuard g(banco);
    dfe::RegravaLinhasNFCe(banco, notas, codigo, xml);
    g.Commit();
}

} // namespace qelt::nfce

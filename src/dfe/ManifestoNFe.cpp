/*
 * Stores supplier notes and later updates them by code: the insert returns the new code, which the
 * situation and XML updates then need.
 */
#include "dfe/ManifestoNFe.h"

#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

namespace qelt::dfe {

int InsereManifestoNFe(data::TConnection& banco, const TManifestoNFe& m) {
    const int codigo = data::ProximaChave(banco, "GEN_NFE_MANIFESTO_ID", "NFE_MANIFESTO");
    // Series and number are cut from the 44-digit access key, counting from 0: characters 22 to 24
    // and 25 to 33, so "001" and "000001234" are passed with their zeros. A shorter key gives
    // shorter or empty pieces, with no error. The left() calls cap the texts at 20 or 50
    // characters, so a 60-character name loses its last 10. An invalid issue date goes in as NULL.
    data::ExecStatement(
        banco,
        "INSERT INTO NFE_MANIFESTO (CODIGO, CHAVE, SERIE, NUMERO, CNPJ, NOME, IE, NSU, VALOR, "
        "DT_ENTRADA, DT_EMISSAO, SITUACAO, FK_EMPRESA, FK_USUARIO) VALUES (:C, :K, :S, :N, "
        ":CNPJ, :NOME, :IE, :NSU, :V, :DE, :DM, 'P', :E, :U)",
        {{"C", codigo},
         {"K", m.Chave},
         {"S", m.Chave.mid(22, 3)},
         {"N", m.Chave.mid(25, 9)},
         {"CNPJ", m.CNPJ.left(20)},
         {"NOME", m.Nome.left(50)},
         {"IE", m.IE.left(20)},
         {"NSU", m.NSU.left(20)},
         {"V", m.Valor},
         {"DE", m.Entrada},
         {"DM", m.Emissao.isValid() ? QVariant(m.Emissao) : QVariant()},
         {"E", m.Empresa},
         {"U", m.Usuario}});
    return codigo;
}

// Accepts any situation text and doesn't check the one it replaces.
void SituacaoManifestoNFe(data::TConnection& banco, int codigo, const QString& situacao) {
    data::ExecStatement(banco, "UPDATE NFE_MANIFESTO SET SITUACAO = :S WHERE CODIGO = :C",
                        {{"S", situacao}, {"C", codigo}});
}

// Kept apart from the insert, which stores no XML, so the document can arrive later.
void XmlManifestoNFe(data::TConnection& banco, int codigo, const QString& xml) {
    data::ExecStatement(banco, "UPDATE NFE_MANIFESTO SET XML = :X WHERE CODIGO = :C",
                        {{"X", xml}, {"C", codigo}});
}

} // namespace qelt::dfe

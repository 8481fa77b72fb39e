// A bank's records as data: the records of its folder, the fields a return line is read
// from by key, and the reader's positions taken from the folder's records read.
#include "collection/BancoClass.h"
#include "collection/BoletoTipos.h"
#include "collection/DescricoesDados.h"

namespace qelt::collection {

namespace {

// The reader's positions and the key of each in FEBRABAN's records read.
template <class L> struct TChaveLeitura {
    // The record's name without the layout's prefix, which Leitura puts in front.
    const char16_t* registro;
    const char16_t* chave;
    // A member pointer, so that one loop can fill either reading structure.
    TPosicao L::*membro;
};

// Holds just the members that are a TPosicao. The start of the motives and the number form of the
// convênio are of other types and are set by LeituraDaTabela240. A new position has to be listed
// here before a folder can change it, and in kLote240 too if the lot header may carry it.
const TChaveLeitura<TLeitura240> kLeitura240[] = {
    {u"RetornoHeader240", u"arquivo.data", &TLeitura240::dataArquivo},
    {u"RetornoHeader240", u"arquivo.numero", &TLeitura240::numeroArquivo},
    {u"RetornoHeader240", u"cedente.nome", &TLeitura240::nomeCedente},
    {u"RetornoHeader240", u"cedente.tipo_inscricao", &TLeitura240::tipoInscricaoCedente},
    {u"RetornoHeader240", u"cedente.documento", &TLeitura240::documentoCedente},
    {u"RetornoHeader240", u"cedente.cpf", &TLeitura240::cpfCedente},
    {u"RetornoHeader240", u"cedente.cnpj", &TLeitura240::cnpjCedente},
    {u"RetornoHeader240", u"cedente.convenio", &TLeitura240::convenio},
    {u"RetornoHeader240", u"agencia", &TLeitura240::agencia},
    {u"RetornoHeader240", u"agencia.dv", &TLeitura240::agenciaDigito},
    {u"RetornoHeader240", u"conta", &TLeitura240::conta},
    {u"RetornoHeader240", u"conta.dv", &TLeitura240::contaDigito},
    {u"RetornoHeader240", u"cedente.codigo", &TLeitura240::codigoCedente},
    {u"RetornoHeader240", u"credito.data", &TLeitura240::creditoArquivo},
    {u"RetornoT", u"titulo.vencimento", &TLeitura240::vencimento},
    {u"RetornoT", u"titulo.valor", &TLeitura240::valorDocumento},
    {u"RetornoT", u"titulo.despesa_cobranca", &TLeitura240::valorDespesaCobranca},
    {u"RetornoT", u"ocorrencia", &TLeitura240::ocorrencia},
    {u"RetornoT", u"titulo.caracteristica", &TLeitura240::caracTitulo},
    {u"RetornoT", u"titulo.carteira", &TLeitura240::carteira},
    {u"RetornoU", u"liquidacao.codigo", &TLeitura240::codigoLiquidacao},
    {u"RetornoU", u"titulo.juros", &TLeitura240::valorMoraJuros},
    {u"RetornoU", u"titulo.desconto", &TLeitura240::valorDesconto},
    {u"RetornoU", u"titulo.abatimento", &TLeitura240::valorAbatimento},
    {u"RetornoU", u"titulo.iof", &TLeitura240::valorIOF},
    {u"RetornoU", u"titulo.valor_pago", &TLeitura240::valorPago},
    {u"RetornoU", u"titulo.valor_recebido", &TLeitura240::valorRecebido},
    {u"RetornoU", u"titulo.outras_despesas", &TLeitura240::valorOutrasDespesas},
    {u"RetornoU", u"titulo.outros_creditos", &TLeitura240::valorOutrosCreditos},
    {u"RetornoU", u"credito.data", &TLeitura240::dataCredito},
    {u"RetornoU", u"ocorrencia.data", &TLeitura240::dataOcorrencia},
    {u"RetornoT", u"titulo.nosso_numero", &TLeitura240::nossoNumero},
    {u"RetornoT", u"titulo.seu_numero", &TLeitura240::seuNumero},
    {u"RetornoT", u"titulo.numero_documento", &TLeitura240::numeroDocumento},
};

// The header fields a lot header may carry in place of the file header.
const std::pair<const char16_t*, TPosicao TLeitura240::*> kLote240[] = {
    {u"cedente.tipo_inscricao", &TLeitura240::tipoInscricaoCedente},
    {u"cedente.documento", &TLeitura240::documentoCedente},
    {u"cedente.cpf", &TLeitura240::cpfCedente},
    {u"cedente.cnpj", &TLeitura240::cnpjCedente},
    {u"cedente.convenio", &TLeitura240::convenio},
    {u"agencia", &TLeitura240::agencia},
    {u"agencia.dv", &TLeitura240::agenciaDigito},
    {u"conta", &TLeitura240::conta},
    {u"conta.dv", &TLeitura240::contaDigito},
    {u"cedente.codigo", &TLeitura240::codigoCedente},
    {u"credito.data", &TLeitura240::creditoArquivo},
};

// Agency and account appear under the same keys in the header and in the detail but go to
// different members, so a folder can place them in either record or in both.
const TChaveLeitura<TLeitura400> kLeitura400[] = {
    {u"RetornoHeader400", u"cedente.codigo", &TLeitura400::codigoCedente},
    {u"RetornoHeader400", u"cedente.nome", &TLeitura400::nomeCedente},
    {u"RetornoHeader400", u"arquivo.data", &TLeitura400::dataArquivo},
    {u"RetornoHeader400", u"arquivo.numero", &TLeitura400::numeroArquivo},
    {u"RetornoHeader400", u"credito.data", &TLeitura400::creditoArquivo},
    {u"RetornoHeader400", u"cedente.convenio", &TLeitura400::convenio},
    {u"RetornoHeader400", u"agencia.dv", &TLeitura400::agenciaDigitoCabecalho},
    {u"RetornoHeader400", u"agencia", &TLeitura400::agenciaCabecalho},
    {u"RetornoHeader400", u"conta", &TLeitura400::contaCabecalho},
    {u"RetornoHeader400", u"conta.dv", &TLeitura400::contaDigitoCabecalho},
    {u"Retorno400", u"cedente.tipo_inscricao", &TLeitura400::tipoInscricaoCedente},
    {u"Retorno400", u"cedente.documento", &TLeitura400::documentoCedente},
    {u"Retorno400", u"cedente.cpf", &TLeitura400::cpfCedente},
    {u"Retorno400", u"agencia", &TLeitura400::agencia},
    {u"Retorno400", u"conta", &TLeitura400::conta},
    {u"Retorno400", u"conta.dv", &TLeitura400::contaDigito},
    {u"Retorno400", u"titulo.seu_numero", &TLeitura400::seuNumero},
    {u"Retorno400", u"titulo.numero_documento", &TLeitura400::numeroDocumento},
    {u"Retorno400", u"ocorrencia", &TLeitura400::ocorrencia},
    {u"Retorno400", u"ocorrencia.data", &TLeitura400::dataOcorrencia},
    {u"Retorno400", u"titulo.vencimento", &TLeitura400::vencimento},
    {u"Retorno400", u"titulo.valor", &TLeitura400::valorDocumento},
    {u"Retorno400", u"titulo.iof", &TLeitura400::valorIOF},
    {u"Retorno400", u"titulo.abatimento", &TLeitura400::valorAbatimento},
    {u"Retorno400", u"titulo.desconto", &TLeitura400::valorDesconto},
    {u"Retorno400", u"titulo.juros", &TLeitura400::valorMoraJuros},
    {u"Retorno400", u"titulo.outros_creditos", &TLeitura400::valorOutrosCreditos},
    {u"Retorno400", u"titulo.valor_recebido", &TLeitura400::valorRecebido},
    {u"Retorno400", u"titulo.valor_pago", &TLeitura400::valorPago},
    {u"Retorno400", u"titulo.despesa_cobranca", &TLeitura400::valorDespesaCobranca},
    {u"Retorno400", u"titulo.outras_despesas", &TLeitura400::valorOutrasDespesas},
    {u"Retorno400", u"titulo.carteira", &TLeitura400::carteira},
    {u"Retorno400", u"liquidacao.banco", &TLeitura400::liquidacaoBanco},
    {u"Retorno400", u"liquidacao.agencia", &TLeitura400::liquidacaoAgencia},
    {u"Retorno400", u"credito.data", &TLeitura400::dataCredito},
    {u"Retorno400", u"titulo.nosso_numero", &TLeitura400::nossoNumero},
};

// A field that starts at 0 becomes "not read". Through Leitura this replaces the code's position,
// so a folder can turn a field off by declaring it from 0, while leaving the key out keeps the
// position the code gave.
TPosicao PosicaoDe(const TCampoCNAB& campo) {
    return campo.de > 0 ? TPosicao{campo.de, campo.Largura()} : TPosicao{};
}

// The folder's record read of that key, or null when the folder has none (its reader keeps
// the code's positions).
const TDescricaoRegistro* Lido(const QString& pasta, QStringView registro) {
    // Does not fall back to FEBRABAN's records: callers that want them ask for them on their own.
    return pasta.isEmpty() ? nullptr : DescricoesDados::Procurar(pasta, registro);
}

// Lays the folder's fields over a copy of the positions received, so the caller's own are
// untouched. Both a missing record and a missing key leave the member as it came. With the prefix
// "A", the row of RetornoT is looked for as "ARetornoT".
template <class L, size_t N>
L Leitura(L leitura, const QString& pasta, QStringView prefixo, const TChaveLeitura<L> (&chaves)[N]) {
    for (const TChaveLeitura<L>& c : chaves)
        if (const TDescricaoRegistro* r = Lido(pasta, prefixo.toString().append(QStringView(c.registro))))
            if (const TCampoCNAB* campo = r->Campo(c.chave)) leitura.*c.membro = PosicaoDe(*campo);
    return leitura;
}

} // namespace

// The choice is made for the record as a whole: when the folder has its own, a field missing there
// is not looked for in FEBRABAN's.
const TDescricaoRegistro& TVizeBancoClass::RegistroDaPasta(QStringView chave) const {
    if (const TDescricaoRegistro* proprio = Lido(fpPasta, chave)) return *proprio;
    return DescricoesDados::Registro(u"febraban", chave);
}

// Stricter than Leitura: a key the record lacks throws, as the caller asked for it by name. A
// field declared from 0 does exist, and gives a position that is not read.
TPosicao TVizeBancoClass::Posicao(QStringView registro, QStringView chave) const {
    const TDescricaoRegistro& r = RegistroDaPasta(registro);
    const TCampoCNAB* campo = r.Campo(chave);
    if (!campo) throw EVizeBoleto(QStringLiteral("Registro %1: não há o campo \"%2\"").arg(r.Nome(), chave));
    return PosicaoDe(*campo);
}

// An unknown key throws through Posicao, whereas a line too short for the field just gives less
// text or none.
QStringView TVizeBancoClass::Ler(QStringView linha, QStringView registro, QStringView chave) const {
    return Ler(linha, Posicao(registro, chave));
}

// Positions count from 1 and the view from 0. On a line of 20 characters, a field at 18 of width 5
// gives sliced(17, 3), the three characters left, and one at 21 gives an empty view. The result
// points into the line, which must outlive it.
QStringView TVizeBancoClass::Ler(QStringView linha, TPosicao p) {
    if (!p.Lida() || p.pos > linha.size()) return {};
    return linha.sliced(p.pos - 1, std::min<qsizetype>(p.tamanho, linha.size() - (p.pos - 1)));
}

// Works in layers, each over the one before: the code's positions, the folder's file header and
// segments, then its lot header. The order matters, since a field found in the lot header must win
// over the same one in the file header.
TLeitura240 TVizeBancoClass::LeituraDaTabela240(QStringView prefixo) const {
    TLeitura240 leitura = Leitura(fpLeitura240, fpPasta, prefixo, kLeitura240);
    // Only the start is taken from the field; its width plays no part.
    if (const TDescricaoRegistro* t = Lido(fpPasta, prefixo.toString().append(u"RetornoT")))
        if (const TCampoCNAB* motivos = t->Campo(u"motivos")) leitura.motivos = motivos->de;
    // Set both ways: a convênio field of another format turns off a flag that the code's reading
    // had on.
    if (const TDescricaoRegistro* h = Lido(fpPasta, prefixo.toString().append(u"RetornoHeader240")))
        if (const TCampoCNAB* convenio = h->Campo(u"cedente.convenio"))
            leitura.convenioNumero = convenio->formato == TFormatoCampo::N;
    if (const TDescricaoRegistro* lote = Lido(fpPasta, prefixo.toString().append(u"RetornoHeaderLote240")))
        for (const auto& [chave, membro] : kLote240)
            if (const TCampoCNAB* campo = lote->Campo(chave)) {
                leitura.*membro = PosicaoDe(*campo);
                // Position and origin go together: the member now holds a place in the lot header,
                // and without this entry it would be read from the file header's line.
                leitura.doLote.push_back(membro);
                // The format has to follow the field to its new record, or the number form of the
                // file header's field would be applied to the lot's.
                if (membro == &TLeitura240::convenio)
                    leitura.convenioNumero = campo->formato == TFormatoCampo::N;
            }
    return leitura;
}

// Null when the folder has no form for the segment; FormaConferida240 then builds one from the
// fields that are read.
const TDescricaoRegistro* TVizeBancoClass::FormaRetorno240(QStringView segmento) const {
    return Lido(fpPasta, PrefixoRetorno().append(u"Forma").append(segmento));
}

// The base without a folder reads the tests' sketches of lines, no bank's file.
TFormaRetorno TVizeBancoClass::FormaConferida240(QStringView segmento) const {
    if (fpPasta.isEmpty()) return {};
    // The cut width concerns T lines alone; for other segments it stays 0, meaning none.
    const int larguraT = segmento == u"T" ? Leitura240().larguraT : 0;
    const bool outro = segmento != u"T" && segmento != u"U";
    if (outro) {
        // Another segment (W, Y, ...): its frame and width, which a character lost or gained moves.
        std::unique_ptr<TDescricaoRegistro>& frame = fpFormasLidas[2];
        // One form serves every segment other than T and U, so it fixes the record type but not
        // the segment's letter in column 14. It is built at the first call and reused while the
        // slot is filled.
        if (!frame)
            frame = FormaDaLeitura(QStringLiteral("%1 240 retorno: forma dos outros segmentos").arg(Nome()),
                                   240, {},
                                   {{1, 3, TFormatoCampo::N, "banco"},
                                    {4, 7, TFormatoCampo::N, "lote"},
                                    {8, 8, TFormatoCampo::K, "registro", "3"},
                                    {9, 13, TFormatoCampo::N, "sequencia"}});
        // The record stays owned by fpFormasLidas; the caller gets a borrowed pointer, here and in
        // the returns below. The flag is true for forms built from the reading and false for the
        // folder's own.
        return {frame.get(), true};
    }
    // The folder's own form comes before any built one and is not kept in the slots.
    if (const TDescricaoRegistro* propria = FormaRetorno240(segmento)) return {propria, false, larguraT};
    // Slot 0 is T's and slot 1 is U's; slot 2 is taken by the other segments above.
    std::unique_ptr<TDescricaoRegistro>& lida = fpFormasLidas[segmento == u"T" ? 0 : 1];
    if (!lida) {
        const QString retorno = QStringLiteral("Retorno").append(segmento);
        // Looked for under PrefixoForma, not the PrefixoRetorno that FormaRetorno240 uses.
        // FEBRABAN's record stands in when the folder does not describe the segment.
        const TDescricaoRegistro* leitura = Lido(fpPasta, PrefixoForma() + retorno);
        if (!leitura) leitura = DescricoesDados::Procurar(u"febraban", retorno);
        // the segment's frame: bank, lot, record 3, sequence, segment
        static const char* const kSegmentos[] = {"T", "U"};
        // Only T and U get this far, so whatever is not T is U. Columns 1 to 14 are covered
        // without a gap.
        const std::vector<TCampoCNAB> estrutura{
            {1, 3, TFormatoCampo::N, "banco"},
            {4, 7, TFormatoCampo::N, "lote"},
            {8, 8, TFormatoCampo::K, "registro", "3"},
            {9, 13, TFormatoCampo::N, "sequencia"},
            {14, 14, TFormatoCampo::K, "segmento", kSegmentos[segmento == u"T" ? 0 : 1]},
        };
        // Three sources are handed over in order: the folder's extra form, the record just chosen
        // and FEBRABAN's form of the segment. The folder may lack the first, so the list can hold
        // a null.
        lida = FormaDaLeitura(
            QStringLiteral("%1 240 retorno: forma lida do segmento %2").arg(Nome(), segmento), 240,
            {Lido(fpPasta, PrefixoForma() + QStringLiteral("FormaLida").append(segmento)), leitura,
             DescricoesDados::Procurar(u"febraban", QStringLiteral("Forma").append(segmento))},
            estrutura);
    }
    return {lida.get(), true, larguraT};
}

// Gives the form for detail lines that start with the given character, or an empty one when there
// is nothing to check: no folder, a layout that tolerates bad values, or a line kind the reader
// does not take.
TFormaRetorno TVizeBancoClass::FormaConferida400(QChar tipo) const {
    if (fpPasta.isEmpty() || Leitura400().valoresTolerantes) return {};
    const QString prefixo = PrefixoForma400();
    // The key joins prefix and line type, so each pair has its own form, built once and found
    // again by the loop below.
    const QString chave = prefixo + tipo;
    for (const auto& [c, forma] : fpFormasLidas400)
        if (c == chave) return {forma.get(), true};
    // For type 1 the search goes from "Retorno400.1" to "Retorno400" in the folder, and then to
    // FEBRABAN's "Retorno400".
    const TDescricaoRegistro* leitura = Lido(fpPasta, prefixo + QStringLiteral("Retorno400.") + tipo);
    // The type is held against tiposDetalhe only here, so a record made for one type gives a form
    // even when the reader's list does not have that type.
    if (!leitura) {
        // a line of another kind (messages, the payer's) is no detail the reader reads
        if (!Leitura400().tiposDetalhe.contains(tipo)) return {};
        leitura = Lido(fpPasta, prefixo + QStringLiteral("Retorno400"));
        if (!leitura) leitura = DescricoesDados::Procurar(u"febraban", u"Retorno400");
    }
    // every CNAB 400 record ends in its sequence number
    const std::vector<TCampoCNAB> estrutura{{395, 400, TFormatoCampo::N, "sequencia"}};
    // Reached only when a form is built; the empty answers above are worked out again at each
    // call.
    fpFormasLidas400.emplace_back(
        chave,
        FormaDaLeitura(QStringLiteral("%1 400 retorno: forma lida do detalhe %2").arg(Nome(), tipo), 400,
                       {Lido(fpPasta, prefixo + QStringLiteral("FormaLida400")), leitura}, estrutura));
    // Points to the record and not to the vector's entry, so adding forms for other types does not
    // move it.
    return {fpFormasLidas400.back().second.get(), true};
}

// A single layer is enough here: there is no lot header, and the members outside the table keep
// the values of fpLeitura400.
TLeitura400 TVizeBancoClass::LeituraDaTabela400(QStringView prefixo) const {
    return Leitura(fpLeitura400, fpPasta, prefixo, kLeitura400);
}

} // namespace qelt::collection

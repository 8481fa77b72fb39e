/*
 * Writes block C in batches, so that a large file does not need all its documents in memory.
 * WriteRegistroC001 loads the context, opens the block once and then writes each group of
 * registers in numeric order; it can be called again whenever more documents were added. Within a
 * document the path goes from WriteRegistroC100 to WriteFilhosC100, WriteRegistroC170 and
 * WriteFilhosC170, each writing the parent's line ahead of what hangs below it. All of them add to
 * QTD_LIN_C, which WriteRegistroC990 uses to close the block.
 */
#include "sped/EFDBloco_C_Class.h"

#include "sped/EFDBloco_0_Class.h"
#include "sped/EFDBloco_C_Leiautes.h"
#include "sped/EventsBloco.h"
#include "sped/Formatos.h"
#include "sped/TXTUtils.h"

namespace qelt::sped {

namespace bloco_c {

// An empty handler that stands in when no events object is set. It lives at namespace scope
// because WriteFilhosC100 hands out references and addresses to it, which a local object could not
// outlive.
const TWriteRegistroEvent kSemEvento;

// Tests what AparaTXT leaves and not the raw text, so a key that it reduces to nothing counts as
// missing.
bool SemChave(const QString& chave) {
    return AparaTXT(chave).isEmpty();
}

} // namespace bloco_c

TBloco_C::TBloco_C() {
    CriaRegistros();
}

TBloco_C::~TBloco_C() = default;

const std::vector<TContadorEFD<TBloco_C>>& TBloco_C::Contadores() {
    using B = TBloco_C;
    // Pairs each register name with the member that counts it. CriaRegistros also clears the
    // counters through this table, so a counter missing here would carry over to the next file.
    // With four C810 written, the entries C810 and C815 both give 4; the shared member is simply
    // cleared twice.
    static const std::vector<TContadorEFD<B>> c = {
        {"C100", &B::RegistroC100Count},
        {"C101", &B::RegistroC101Count},
        {"C105", &B::RegistroC105Count},
        {"C110", &B::RegistroC110Count},
        {"C111", &B::RegistroC111Count},
        {"C112", &B::RegistroC112Count},
        {"C113", &B::RegistroC113Count},
        {"C114", &B::RegistroC114Count},
        {"C115", &B::RegistroC115Count},
        {"C116", &B::RegistroC116Count},
        {"C120", &B::RegistroC120Count},
        {"C130", &B::RegistroC130Count},
        {"C140", &B::RegistroC140Count},
        {"C141", &B::RegistroC141Count},
        {"C160", &B::RegistroC160Count},
        {"C165", &B::RegistroC165Count},
        {"C170", &B::RegistroC170Count},
        {"C171", &B::RegistroC171Count},
        {"C172", &B::RegistroC172Count},
        {"C173", &B::RegistroC173Count},
        {"C174", &B::RegistroC174Count},
        {"C175", &B::RegistroC175Count},
        {"C176", &B::RegistroC176Count},
        {"C177", &B::RegistroC177Count},
        {"C178", &B::RegistroC178Count},
        {"C179", &B::RegistroC179Count},
        {"C180", &B::RegistroC180Count},
        {"C181", &B::RegistroC181Count},
        {"C185", &B::RegistroC185Count},
        {"C186", &B::RegistroC186Count},
        {"C190", &B::RegistroC190Count},
        {"C191", &B::RegistroC191Count},
        {"C195", &B::RegistroC195Count},
        {"C197", &B::RegistroC197Count},
        {"C300", &B::RegistroC300Count},
        {"C310", &B::RegistroC310Count},
        {"C320", &B::RegistroC320Count},
        {"C321", &B::RegistroC321Count},
        {"C330", &B::RegistroC330Count},
        {"C350", &B::RegistroC350Count},
        {"C370", &B::RegistroC370Count},
        {"C380", &B::RegistroC380Count},
        {"C390", &B::RegistroC390Count},
        {"C400", &B::RegistroC400Count},
        {"C405", &B::RegistroC405Count},
        {"C410", &B::RegistroC410Count},
        {"C420", &B::RegistroC420Count},
        {"C425", &B::RegistroC425Count},
        {"C430", &B::RegistroC430Count},
        {"C460", &B::RegistroC460Count},
        {"C465", &B::RegistroC465Count},
        {"C470", &B::RegistroC470Count},
        {"C480", &B::RegistroC480Count},
        {"C490", &B::RegistroC490Count},
        {"C495", &B::RegistroC495Count},
        {"C500", &B::RegistroC500Count},
        {"C510", &B::RegistroC510Count},
        {"C590", &B::RegistroC590Count},
        {"C591", &B::RegistroC591Count},
        {"C595", &B::RegistroC595Count},
        {"C597", &B::RegistroC597Count},
        {"C600", &B::RegistroC600Count},
        {"C601", &B::RegistroC601Count},
        {"C610", &B::RegistroC610Count},
        {"C690", &B::RegistroC690Count},
        {"C700", &B::RegistroC700Count},
        {"C790", &B::RegistroC790Count},
        {"C791", &B::RegistroC791Count},
        {"C800", &B::RegistroC800Count},
        // one C815 per C810 and one C880 per C870: they take their parent's count
        {"C810", &B::RegistroC810Count},
        {"C815", &B::RegistroC810Count},
        {"C850", &B::RegistroC850Count},
        {"C855", &B::RegistroC855Count},
        {"C857", &B::RegistroC857Count},
        {"C860", &B::RegistroC860Count},
        {"C870", &B::RegistroC870Count},
        {"C880", &B::RegistroC870Count},
        {"C890", &B::RegistroC890Count},
        {"C895", &B::RegistroC895Count},
        {"C897", &B::RegistroC897Count},
    };
    return c;
}

// Joins the names of the layouts held in LeiautesC with those of the three other groups, which
// supply their own. A register added to one of those groups has to be named there.
TNomesCampos TBloco_C::CamposDosRegistros(const TContextoEFD& c) {
    const TLeiautesC& L = LeiautesC();
    return NomesDosLeiautes(c, L.C100, L.C101, L.C105, L.C110, L.C111, L.C112, L.C113, L.C114, L.C115, L.C116,
                            L.C120, L.C130, L.C140, L.C141, L.C160, L.C165, L.C170, L.C171, L.C172, L.C173,
                            L.C174, L.C175, L.C176, L.C177, L.C178, L.C179, L.C180, L.C181, L.C185, L.C186,
                            L.C190, L.C191, L.C195, L.C197) +
           NomesCamposConsumidorC(c) + NomesCamposUtilidadesC(c) + NomesCamposSatC(c);
}

void TBloco_C::CriaRegistros() {
    // The old tree ends here, and with it every register pointer handed out before.
    FRegistroC001 = std::make_unique<TRegistroC001>();
    FRegistroC990 = std::make_unique<TRegistroC990>();
    for (const auto& c : Contadores())
        this->*c.contador = 0;
}

void TBloco_C::LimpaRegistros() {
    // Clearing the text alone would leave QTD_LIN_C above zero, and the next WriteRegistroC001
    // would then write no opening line; the new C990 brings it back to zero.
    Conteudo.clear();
    CriaRegistros();
}

// Adds to the latest C100 still held. After WriteRegistroC001 that list is empty, so a C105 for a
// document already written has no parent; UltimoPai is given the exception type and both register
// names for that case.
TRegistroC105* TBloco_C::RegistroC105New() {
    return UltimoPai<EVizeSPEDFiscalException>(FRegistroC001->RegistroC100, "C105", "C100")
        .RegistroC105.New();
}

// Follows the same rule as RegistroC105New: add the C110 while its C100 is the last one in the
// list and not yet written.
TRegistroC110* TBloco_C::RegistroC110New() {
    return UltimoPai<EVizeSPEDFiscalException>(FRegistroC001->RegistroC100, "C110", "C100")
        .RegistroC110.New();
}

// Example of two batches: the first call finds two C100, writes C001 as imComDados and both
// documents, and empties the list. The caller adds a third and calls again; QTD_LIN_C is no longer
// zero, so only the third document is added to the text.
void TBloco_C::WriteRegistroC001() {
    if (!FRegistroC001) return;
    // Must precede the rest: the version, state and profile tested further down come from this
    // context.
    LeContexto(Bloco_0 ? Bloco_0->Registro0000() : nullptr);
    TRegistroC001& reg = *FRegistroC001;
    // Covers all ten lists of C001. One left out would not count as data, and a block holding only
    // that register would be opened as empty.
    const bool dados = TemRegistros(reg.RegistroC100, reg.RegistroC300, reg.RegistroC350, reg.RegistroC400,
                                    reg.RegistroC495, reg.RegistroC500, reg.RegistroC600, reg.RegistroC700,
                                    reg.RegistroC800, reg.RegistroC860);
    // The line total serves as the mark that the block is open, so the indicator is fixed by the
    // first call only.
    if (FRegistroC990->QTD_LIN_C == 0) {
        // the movement indicator follows what the block holds, whatever the caller set
        reg.IND_MOV = dados ? imComDados : imSemDados;
        EscreveAbertura(QStringLiteral("C001"), reg);
        FRegistroC990->QTD_LIN_C = 1;
    }
    // The line with the indicator is already in the text and cannot follow data that arrives
    // later. Opening with empty lists and then adding one C100 leads here, and the return below
    // keeps that document out.
    Check(reg.IND_MOV == imComDados || !dados,
          QStringLiteral("(C-001) ABERTURA: o bloco C foi aberto sem dados; os registros incluídos depois "
                         "ficam fora do arquivo!"));
    if (reg.IND_MOV != imComDados) return;
    // These calls follow the numeric order of the registers, which is the order of their lines in
    // the block.
    WriteRegistroC100(reg);
    WriteRegistroC300(reg);
    WriteRegistroC350(reg);
    WriteRegistroC400(reg);
    WriteRegistroC495(reg);
    WriteRegistroC500(reg);
    WriteRegistroC600(reg);
    WriteRegistroC700(reg);
    WriteRegistroC800(reg);
    WriteRegistroC860(reg);
}

// Each document adds one line for itself, and its children add their own. From a total of 1, two
// documents where the handler rejects the second and the first has a single C190 give QTD_LIN_C 3
// and RegistroC100Count 1.
void TBloco_C::WriteRegistroC100(TRegistroC001& reg) {
    const TLeiautesC& L = LeiautesC();
    bool abortar = false;
    int escritos = 0;
    for (TRegistroC100* doc : reg.RegistroC100) {
        // The handler runs before any test or line, so it can still correct the document. A
        // rejected one gets no line, no children and no count.
        if (ChecksBloco_C && ChecksBloco_C->OnCheckRegistroC100) {
            ChecksBloco_C->OnCheckRegistroC100(doc, abortar);
            if (abortar) continue;
        }
        // Reports a document of model 55 that has no key, with number, series and date so that it
        // can be found. Numbers in the situation sdDoctoNumInutilizada are left out of the test.
        if (doc->COD_MOD == QLatin1String("55") && doc->COD_SIT != sdDoctoNumInutilizada &&
            bloco_c::SemChave(doc->CHV_NFE))
            Check(false,
                  QStringLiteral("(C-C100) Nota: %s\r\n         Série: %s\r\n         Emitida no dia: %s\r\n"
                                 "         Modelo: %s\r\n         ChaveNF: %s\r\n"),
                  {doc->NUM_DOC, doc->SER, FormatarData(doc->DT_DOC, QStringLiteral("dd/mm/yyyy")),
                   doc->COD_MOD, doc->CHV_NFE});
        // Changes the caller's document itself, and has to do so before MontaLinha reads the
        // fields. A default QDate is a null date.
        if (DocumentoEmBranco(*doc)) {
            doc->DT_DOC = QDate();
            doc->DT_E_S = QDate();
            doc->IND_FRT = tfNenhum;
            doc->IND_PGTO = tpNenhum;
        }
        // The C100 line is stored before its children are visited; reversed, the children would
        // stand below the previous document.
        MontaLinha(L.C100, *doc);
        GravaLinha();
        WriteFilhosC100(*doc);
        ++FRegistroC990->QTD_LIN_C;
        ++escritos;
    }
    RegistroC100Count += escritos;
    // Written or skipped, the batch's documents go: only the next batch is held.
    reg.RegistroC100.Clear();
}

// Reports only when the direction rules the register out and the list has entries. It does not
// empty the list, so the EscreveLista that follows still finds them. The message needs two %s, for
// the profile names, and is read as UTF-8 because of its accents.
template <class L> void TBloco_C::ConfereDirecao(const L& lista, bool proibido, const char* msg) {
    if (proibido && lista.Count() > 0)
        Check(false, QString::fromUtf8(msg), {QStringLiteral("PerfilA"), QStringLiteral("PerfilB")});
}

// Writes what hangs below one C100, in the order of the layout, with one shared line total. Hooks
// around C111 run once for each C110 and those around C120 once for each document, even when the
// list between them is empty.
void TBloco_C::WriteFilhosC100(TRegistroC100& doc) {
    const TLeiautesC& L = LeiautesC();
    const TEventsBloco_C* ev = EventsBloco_C;
    // Picks a handler by pointer to member and returns a reference; the return type is spelled
    // out, as a plain lambda would return a copy and the addresses taken below would point to a
    // temporary.
    auto evento = [ev](TWriteRegistroEvent TEventsBloco_C::*m) -> const TWriteRegistroEvent& {
        return ev ? ev->*m : bloco_c::kSemEvento;
    };
    int& q = FRegistroC990->QTD_LIN_C;
    const bool entrada = doc.IND_OPER == tpEntradaAquisicao;

    EscreveLista(doc.RegistroC101, L.C101, q, RegistroC101Count);
    // A separate pass, so that all states are tested before the first C105 line is written.
    for (const TRegistroC105* r : doc.RegistroC105)
        Check(UFValida(r->UF), QStringLiteral("(C-C105) UF DESTINO: A UF \"%s\" informada é inválida!"),
              {r->UF});
    EscreveLista(doc.RegistroC105, L.C105, q, RegistroC105Count);
    // The function passed in writes the children of each C110, which keeps them next to their own
    // parent and not gathered at the end.
    EscreveLista(doc.RegistroC110, L.C110, q, RegistroC110Count, [&](const TRegistroC110& r) {
        LinhaDeEvento(evento(&TEventsBloco_C::OnBeforeWriteRegistroC111));
        EscreveLista(
            r.RegistroC111, L.C111, q, RegistroC111Count, [](const TRegistroC111&) {},
            &evento(&TEventsBloco_C::OnWriteRegistroC111));
        LinhaDeEvento(evento(&TEventsBloco_C::OnAfterWriteRegistroC111));
        EscreveLista(r.RegistroC112, L.C112, q, RegistroC112Count);
        EscreveLista(r.RegistroC113, L.C113, q, RegistroC113Count);
        EscreveLista(r.RegistroC114, L.C114, q, RegistroC114Count);
        EscreveLista(r.RegistroC115, L.C115, q, RegistroC115Count);
        EscreveLista(r.RegistroC116, L.C116, q, RegistroC116Count);
    });
    // C120 is the one tested with !entrada: it belongs to acquisitions, while C130, C160 and C165
    // are reported on them. An acquisition with one C130 gives a message; with none it passes in
    // silence.
    ConfereDirecao(
        doc.RegistroC120, !entrada,
        "O RegistroC120, não deve ser gerado em movimentações de saída, no %s e no %s, conforme ATO "
        "COTEPE 09/08");
    LinhaDeEvento(evento(&TEventsBloco_C::OnBeforeWriteRegistroC120));
    EscreveLista(
        doc.RegistroC120, L.C120, q, RegistroC120Count, [](const TRegistroC120&) {},
        &evento(&TEventsBloco_C::OnWriteRegistroC120));
    LinhaDeEvento(evento(&TEventsBloco_C::OnAfterWriteRegistroC120));
    ConfereDirecao(
        doc.RegistroC130, entrada,
        "O RegistroC130, não deve ser gerado em movimentações de entrada, no %s e no %s, conforme ATO "
        "COTEPE 09/08");
    EscreveLista(doc.RegistroC130, L.C130, q, RegistroC130Count);
    EscreveLista(doc.RegistroC140, L.C140, q, RegistroC140Count,
                 [&](const TRegistroC140& r) { EscreveLista(r.RegistroC141, L.C141, q, RegistroC141Count); });
    ConfereDirecao(
        doc.RegistroC160, entrada,
        "O RegistroC160, não deve ser gerado em movimentações de entrada, no %s e no %s, conforme ATO "
        "COTEPE 09/08");
    EscreveLista(doc.RegistroC160, L.C160, q, RegistroC160Count);
    ConfereDirecao(
        doc.RegistroC165, entrada,
        "O RegistroC165, não deve ser gerado em movimentações de entrada, no %s e no %s, conforme ATO "
        "COTEPE 09/08");
    EscreveLista(doc.RegistroC165, L.C165, q, RegistroC165Count);
    WriteRegistroC170(doc);
    EscreveLista(doc.RegistroC185, L.C185, q, RegistroC185Count);
    EscreveLista(doc.RegistroC186, L.C186, q, RegistroC186Count);
    // The comparison relies on the version codes being declared in ascending order. Below
    // vlVersao112 the C191 lists are passed over, so they add neither lines nor counts.
    const bool comC191 = Contexto().COD_VER >= vlVersao112;
    EscreveLista(doc.RegistroC190, L.C190, q, RegistroC190Count, [&](const TRegistroC190& r) {
        if (comC191) EscreveLista(r.RegistroC191, L.C191, q, RegistroC191Count);
    });
    EscreveLista(doc.RegistroC195, L.C195, q, RegistroC195Count,
                 [&](const TRegistroC195& r) { EscreveLista(r.RegistroC197, L.C197, q, RegistroC197Count); });
}

// Handles the items apart from the other children because each has a tree of its own. The hooks
// before and after run once per document, and the one passed to EscreveLista belongs to the items.
void TBloco_C::WriteRegistroC170(TRegistroC100& doc) {
    const TEventsBloco_C* ev = EventsBloco_C;
    if (ev) LinhaDeEvento(ev->OnBeforeWriteRegistroC170);
    // Without events a null pointer is passed here, while WriteFilhosC100 passes the address of
    // the empty kSemEvento, so EscreveLista has to accept both.
    EscreveLista(
        doc.RegistroC170, LeiautesC().C170, FRegistroC990->QTD_LIN_C, RegistroC170Count,
        [&](const TRegistroC170& item) { WriteFilhosC170(doc, item); },
        ev ? &ev->OnWriteRegistroC170 : nullptr);
    if (ev) LinhaDeEvento(ev->OnAfterWriteRegistroC170);
}

// Needs the document besides the item, because the direction that decides about C180 and C181 is
// kept in the C100.
void TBloco_C::WriteFilhosC170(const TRegistroC100& doc, const TRegistroC170& item) {
    const TLeiautesC& L = LeiautesC();
    int& q = FRegistroC990->QTD_LIN_C;
    EscreveLista(item.RegistroC171, L.C171, q, RegistroC171Count);
    EscreveLista(item.RegistroC172, L.C172, q, RegistroC172Count);
    EscreveLista(item.RegistroC173, L.C173, q, RegistroC173Count);
    EscreveLista(item.RegistroC174, L.C174, q, RegistroC174Count);
    EscreveLista(item.RegistroC175, L.C175, q, RegistroC175Count);
    EscreveLista(item.RegistroC176, L.C176, q, RegistroC176Count);
    // Only for companies of PE. Elsewhere a filled list is passed over without a message, and
    // RegistroC177Count does not move.
    if (Contexto().UF == QLatin1String("PE")) EscreveLista(item.RegistroC177, L.C177, q, RegistroC177Count);
    EscreveLista(item.RegistroC178, L.C178, q, RegistroC178Count);
    EscreveLista(item.RegistroC179, L.C179, q, RegistroC179Count);
    // An acquisition under profile B gives false and passes without a message; a sale, or any
    // document under profile C, gives true, and filled C180 and C181 lists are reported.
    const bool proibido = doc.IND_OPER == tpSaidaPrestacao || Contexto().IND_PERFIL == pfPerfilC;
    if (proibido && item.RegistroC180.Count() > 0)
        Check(false,
              QStringLiteral(
                  "O RegistroC180, não deve ser gerado em movimentações de saída ou %s, conforme ATO "
                  "COTEPE 09/08"),
              {QStringLiteral("PerfilC")});
    EscreveLista(item.RegistroC180, L.C180, q, RegistroC180Count);
    if (proibido && item.RegistroC181.Count() > 0)
        Check(false,
              QStringLiteral(
                  "O RegistroC181, não deve ser gerado em movimentações de saída ou %s, conforme ATO "
                  "COTEPE 09/08"),
              {QStringLiteral("PerfilC")});
    EscreveLista(item.RegistroC181, L.C181, q, RegistroC181Count);
}

// Has to follow the last WriteRegistroC001, since a batch written later would stand after the
// closing line and be missing from its total.
void TBloco_C::WriteRegistroC990() {
    if (FRegistroC990) EscreveFechamento(QStringLiteral("C990"), FRegistroC990->QTD_LIN_C);
}

} // namespace qelt::sped

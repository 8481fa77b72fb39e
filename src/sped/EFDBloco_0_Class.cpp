/*
 * Writes block 0 of the EFD ICMS/IPI as text lines, with the calls in the order 0000, 0001 and
 * 0990. WriteRegistro0001 walks the register tree, each parent's line going before those of its
 * children. Each line raises QTD_LIN_0, which 0990 prints, while separate counters keep the number
 * of lines for most registers. Period rules look at the writer's DT_INI and layout rules at
 * COD_VER in register 0000, so both must be set before writing. The adders attach a child to the
 * last parent, so data is filled in parent first.
 */
#include "sped/EFDBloco_0_Class.h"

#include "sped/Formatos.h"
#include "sped/TXTUtils.h"

#include <utility>

namespace qelt::sped {

namespace {
// These dates are compared with DT_INI alone: a period starting on 31/12/2019 has no 0002 line,
// whatever its end date.
const QDate kInicio0002(2020, 1, 1);
const QDate kInicioCEST(2017, 1, 1);
const QDate kInicio0300(2010, 7, 1);

// Brazil's code is accepted with or without its leading zero. Any other text, an empty one
// included, counts as foreign.
bool Estrangeiro(const QString& codPais) {
    return codPais != QLatin1String("01058") && codPais != QLatin1String("1058");
}
} // namespace

// The registers exist from construction on, so the adders can reach into FRegistro0001 without a
// null test.
TBloco_0::TBloco_0() {
    CriaRegistros();
}

TBloco_0::~TBloco_0() = default;

void TBloco_0::CriaRegistros() {
    FRegistro0000 = std::make_unique<TRegistro0000>();
    FRegistro0001 = std::make_unique<TRegistro0001>();
    FRegistro0002 = std::make_unique<TRegistro0002>();
    FRegistro0990 = std::make_unique<TRegistro0990>();
    ZeraContadores();
}

// The writers add to these counters and never restart them, so a counter missing from this list
// would carry its total into the next file. Registers 0002 and 0100 have none here.
void TBloco_0::ZeraContadores() {
    for (int* c :
         {&Registro0005Count, &Registro0015Count, &Registro0150Count, &Registro0175Count, &Registro0190Count,
          &Registro0200Count, &Registro0205Count, &Registro0206Count, &Registro0210Count, &Registro0220Count,
          &Registro0221Count, &Registro0300Count, &Registro0305Count, &Registro0400Count, &Registro0450Count,
          &Registro0460Count, &Registro0500Count, &Registro0600Count})
        *c = 0;
}

// Drops the registers, counters and buffered text; the period, format settings and events of the
// writer stay. The new 0000 starts with null dates and must be given its period again. Pointers to
// the old registers are dead after this call.
void TBloco_0::LimpaRegistros() {
    FRegistro0000.reset();
    FRegistro0001.reset();
    FRegistro0002.reset();
    FRegistro0990.reset();
    Conteudo.clear();
    CriaRegistros();
}

// The new item belongs to the 0150 added last, so the changes of a participant must be added
// before the next participant. Without a 0150 it throws and names both registers.
TRegistro0175* TBloco_0::Registro0175New() {
    if (FRegistro0001->Registro0150.Count() == 0)
        throw EVizeSPEDFiscalException(MensagemSemPai(QStringLiteral("0175"), QStringLiteral("0150")));
    return FRegistro0001->Registro0150.Last()->Registro0175.New();
}

// Common parent lookup of the five adders below; filho serves only the error message. After items
// A and B are added, a child can go only to B this way.
TRegistro0200* TBloco_0::Ultimo0200(const QString& filho) {
    if (FRegistro0001->Registro0200.Count() == 0)
        throw EVizeSPEDFiscalException(MensagemSemPai(filho, QStringLiteral("0200")));
    return FRegistro0001->Registro0200.Last();
}

TRegistro0205* TBloco_0::Registro0205New() {
    return Ultimo0200(QStringLiteral("0205"))->Registro0205.New();
}
TRegistro0206* TBloco_0::Registro0206New() {
    return Ultimo0200(QStringLiteral("0206"))->Registro0206.New();
}
TRegistro0210* TBloco_0::Registro0210New() {
    return Ultimo0200(QStringLiteral("0210"))->Registro0210.New();
}
TRegistro0220* TBloco_0::Registro0220New() {
    return Ultimo0200(QStringLiteral("0220"))->Registro0220.New();
}
TRegistro0221* TBloco_0::Registro0221New() {
    return Ultimo0200(QStringLiteral("0221"))->Registro0221.New();
}

// Ends the line and counts it in one step. 0001 and 0990 call FechaLinha and count separately, so
// using this for them would count their line twice.
void TBloco_0::FechaContada(const TWriteRegistroEvent& onWrite) {
    FechaLinha(onWrite);
    ++FRegistro0990->QTD_LIN_0;
}

// Both conditions are needed: a period from 01/01/2020 on and an industrial activity. A null
// DT_INI sorts before every valid date and gives false.
bool TBloco_0::Grava0002() const {
    return DT_INI >= kInicio0002 && FRegistro0000->IND_ATIV == atIndustrial;
}

void TBloco_0::WriteRegistro0000() {
    if (!FRegistro0000) return;
    // The checks run before the line is begun and their outcome is not looked at here: unless
    // Check throws, the line goes out with the value as it stands.
    const TRegistro0000& r = *FRegistro0000;
    Check(CNPJValido(r.CNPJ), QStringLiteral("(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!"),
          {r.CNPJ});
    Check(CPFValido(r.CPF), QStringLiteral("(0-0000) ENTIDADE: O CPF \"%s\" digitado é inválido!"), {r.CPF});
    Check(UFValida(r.UF), QStringLiteral("(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!"), {r.UF});
    Check(IEValida(r.IE, r.UF),
          QStringLiteral("(0-0000) ENTIDADE: A inscrição estadual \"%s\" digitada é inválida!"), {r.IE});
    Check(CodMunicipioValido(r.COD_MUN),
          QStringLiteral("(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!"),
          {QString::number(r.COD_MUN)});

    LinhaDeEvento(OnBeforeWriteRegistro0000);
    // COD_FIN and IND_ATIV are written as the numbers of their enum values, so reordering or
    // inserting values there would change the file.
    Linha()
        .L(u"0000")
        .L(EfdCodVerToStr(r.COD_VER))
        .L(static_cast<int>(r.COD_FIN), 1)
        .L(r.DT_INI)
        .L(r.DT_FIN)
        .L(r.NOME)
        .L(r.CNPJ)
        .L(r.CPF)
        .L(r.UF)
        .L(r.IE)
        .L(r.COD_MUN, 7)
        .L(r.IM)
        .L(r.SUFRAMA)
        .L(EfdIndPerfilToStr(r.IND_PERFIL))
        .L(static_cast<int>(r.IND_ATIV), 1);
    FechaContada(OnWriteRegistro0000);
    LinhaDeEvento(OnAfterWriteRegistro0000);
}

void TBloco_0::WriteRegistro0001() {
    if (!FRegistro0001) return;
    TRegistro0001& r = *FRegistro0001;
    Linha().L(u"0001").L(static_cast<int>(r.IND_MOV), 0);
    FechaLinha();
    // Called outside the test of IND_MOV, since 0002 depends on period and activity; a block
    // without data can still have this line.
    WriteRegistro0002();
    // The calls follow the numeric order of the registers, which becomes their order in the file.
    if (r.IND_MOV == imComDados) {
        WriteRegistro0005(r);
        WriteRegistro0015(r);
        WriteRegistro0100(r);
        WriteRegistro0150(r);
        WriteRegistro0190(r);
        WriteRegistro0200(r);
        WriteRegistro0300(r);
        WriteRegistro0400(r);
        WriteRegistro0450(r);
        WriteRegistro0460(r);
        WriteRegistro0500(r);
        WriteRegistro0600(r);
    }
    // Counting this late does no harm, because the total is read only when 0990 is written.
    ++FRegistro0990->QTD_LIN_0; // the 0001 line
}

void TBloco_0::WriteRegistro0002() {
    if (!Grava0002()) return;
    Check(!FRegistro0002->CLAS_ESTAB_IND.isEmpty(),
          QStringLiteral("(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser informada a "
                         "classificação do estabelecimento conforme tabela 4.5.5!"));
    Linha().L(u"0002").L(FRegistro0002->CLAS_ESTAB_IND);
    FechaContada();
}

// The CEP is checked against the UF of register 0000, so that register has to be filled in first.
// The line is written even if all fields are empty.
void TBloco_0::WriteRegistro0005(TRegistro0001& reg) {
    const TRegistro0005& r = reg.Registro0005;
    Check(CEPValido(r.CEP, FRegistro0000->UF),
          QStringLiteral(
              "(0-0005) COMPLEMENTO DA ENTIDADE \"%s\": O CEP \"%s\" digitada é inválido para a unidade "
              "de federação \"%s\"!"),
          {r.FANTASIA, r.CEP, FRegistro0000->UF});
    Linha()
        .L(u"0005")
        .L(r.FANTASIA)
        .L(r.CEP, 8)
        .L(r.ENDERECO)
        .L(r.NUM)
        .L(r.COMPL)
        .L(r.BAIRRO)
        .L(r.FONE)
        .L(r.FAX)
        .L(r.EMAIL);
    FechaContada();
    ++Registro0005Count;
}

void TBloco_0::WriteRegistro0015(TRegistro0001& reg) {
    for (const auto& p : reg.Registro0015) {
        const TRegistro0015& r = *p;
        Check(UFValida(r.UF_ST),
              QStringLiteral("(0-0015) CONTRIBUINTE SUBSTITUTO: A UF \"%s\" digitada é inválido!"),
              {r.UF_ST});
        // The registration is judged by the rules of UF_ST, the substitute's state, not by the
        // state in 0000.
        Check(IEValida(r.IE_ST, r.UF_ST),
              QStringLiteral(
                  "(0-0015) CONTRIBUINTE SUBSTITUTO: A Inscrição Estadual \"%s\" digitada é inválida!"),
              {r.IE_ST});
        Linha().L(u"0015").L(r.UF_ST).L(r.IE_ST);
        FechaContada();
    }
    Registro0015Count += reg.Registro0015.Count();
}

void TBloco_0::WriteRegistro0100(TRegistro0001& reg) {
    const TRegistro0100& r = reg.Registro0100;
    Check(CPFValido(r.CPF), QStringLiteral("(0-0100) CONTADOR: %s, o CPF \"%s\" digitado é inválido!"),
          {r.NOME, r.CPF});
    Check(CNPJValido(r.CNPJ), QStringLiteral("(0-0100) CONTADOR: %s, o CNPJ \"%s\" digitado é inválido!"),
          {r.NOME, r.CNPJ});
    Check(CodMunicipioValido(r.COD_MUN),
          QStringLiteral("(0-0100) CONTADOR: %s, o código do município \"%s\" digitado é inválido!"),
          {r.NOME, QString::number(r.COD_MUN)});
    Check(!r.NOME.isEmpty(),
          QStringLiteral(
              "(0-0100) CONTADOR: O nome do contabilista/escritório de contabilidade é obrigatório!"));
    Check(!r.EMAIL.trimmed().isEmpty(), QStringLiteral("(0-0100) CONTADOR: %s, o campo EMAIL é obrigatório!"),
          {r.NOME});
    Linha().L(u"0100").L(r.NOME).L(r.CPF).L(r.CRC).L(r.CNPJ).L(r.CEP, 8).L(r.ENDERECO).L(r.NUM).L(r.COMPL);
    // LinhaAberta goes on with the line begun above, which already holds nine fields. Linha here
    // would begin another one.
    LinhaAberta().L(r.BAIRRO).L(r.FONE).L(r.FAX).L(r.EMAIL).L(r.COD_MUN, 7);
    FechaContada();
}

void TBloco_0::WriteRegistro0150(TRegistro0001& reg) {
    for (const auto& p : reg.Registro0150) {
        TRegistro0150& r = *p;
        // Each document is checked only when given, so a participant with neither CNPJ nor CPF
        // passes these two tests.
        if (!r.CNPJ.isEmpty())
            Check(CNPJValido(r.CNPJ), QStringLiteral("(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!"),
                  {r.COD_PART, r.NOME, r.CNPJ});
        if (!r.CPF.isEmpty())
            Check(CPFValido(r.CPF), QStringLiteral("(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!"),
                  {r.COD_PART, r.NOME, r.CPF});
        // the messages' joined documents are built only for a failing check
        if (r.NOME.isEmpty())
            Check(false, QStringLiteral("(0-0150) O nome do participante com CPF/CNPJ %s é obrigatório!"),
                  {QString(r.CNPJ + r.CPF)});
        if (r.ENDERECO.isEmpty())
            Check(
                false,
                QStringLiteral("(0-150) O Endereço do participante \"%s - %s - CPF/CNPJ %s\" é obrigatório!"),
                {r.COD_PART, r.NOME, QString(r.CNPJ + r.CPF)});
        TLinhaTXT& linha =
            Linha().L(u"0150").L(r.COD_PART).L(r.NOME).L(r.COD_PAIS).L(r.CNPJ).L(r.CPF).L(r.IE);
        // For a foreign participant the fixed code replaces COD_MUN, whatever the register holds.
        if (Estrangeiro(r.COD_PAIS))
            linha.L(u"9999999");
        else
            linha.L(r.COD_MUN, 7);
        linha.L(r.SUFRAMA).L(r.ENDERECO).L(r.NUM).L(r.COMPL).L(r.BAIRRO);
        FechaContada();
        // The changes follow their participant directly, since a 0175 line carries no participant
        // code and belongs to the 0150 above it.
        WriteRegistro0175(r);
    }
    Registro0150Count += reg.Registro0150.Count();
}

void TBloco_0::WriteRegistro0175(TRegistro0150& reg) {
    for (const auto& p : reg.Registro0175) {
        const TRegistro0175& r = *p;
        // Both ends are included: in a January period 01/01 and 31/01 pass and 01/02 fails. A null
        // DT_ALT sorts before DT_INI and fails too.
        Check(r.DT_ALT >= DT_INI && r.DT_ALT <= DT_FIN,
              QStringLiteral(
                  "(0-0175) ALTERAÇÃO NO CADASTRO DE CLIENTES/FORNECEDORES: A data da alteração deve estar "
                  "no intervalo de: %s a %s!"),
              {FormatarData(DT_INI, QStringLiteral("dd/mm/yyyy")),
               FormatarData(DT_FIN, QStringLiteral("dd/mm/yyyy"))});
        Linha().L(u"0175").L(r.DT_ALT).L(r.NR_CAMPO, 2).L(r.CONT_ANT);
        FechaContada();
    }
    // Runs once for each participant, so the counter adds up over all of them: lists of 2 and 1
    // changes give 3.
    Registro0175Count += reg.Registro0175.Count();
}

void TBloco_0::WriteRegistro0190(TRegistro0001& reg) {
    for (const auto& p : reg.Registro0190) {
        Linha().L(u"0190").L(p->UNID).L(p->DESCR);
        FechaContada();
    }
    Registro0190Count += reg.Registro0190.Count();
}

void TBloco_0::WriteRegistro0200(TRegistro0001& reg) {
    // This event and its counterpart at the end fire once for the whole list, empty or not.
    LinhaDeEvento(OnBeforeWriteRegistro0200);
    for (const auto& p : reg.Registro0200) {
        TRegistro0200& r = *p;
        if (!r.COD_GEN.isEmpty()) {
            // The padded code is stored back in the register, so it stays changed after the write.
            // Padding comes before the check, so "7" is tested and written as "07".
            r.COD_GEN = PreencheZeros(r.COD_GEN, 2);
            Check(CodGeneroValido(r.COD_GEN),
                  QStringLiteral("(0-0200) O código do gênero \"%s\" digitado é inválido! Produto %s %s"),
                  {r.COD_GEN, r.COD_BARRA, r.DESCR_ITEM});
        }
        TLinhaTXT& linha = Linha().L(u"0200").L(r.COD_ITEM).L(r.DESCR_ITEM).L(r.COD_BARRA).L(r.COD_ANT_ITEM);
        linha.L(r.UNID_INV)
            .L(EfdTipoItemToStr(r.TIPO_ITEM))
            .L(r.COD_NCM)
            .L(r.EX_IPI)
            .L(r.COD_GEN)
            .L(r.COD_LST);
        // ALIQ_ICMS is a variant so that an empty field can be told from a rate of zero, which a
        // plain double could not do.
        linha.VL(r.ALIQ_ICMS, 0, 2);
        // For a period starting before 2017 the field is absent, not empty: the line ends after
        // ALIQ_ICMS.
        if (DT_INI >= kInicioCEST) linha.L(r.CEST);
        FechaContada(OnWriteRegistro0200);
        // The five child lists go out right after their item, because their lines do not repeat
        // COD_ITEM.
        WriteRegistro0205(r);
        WriteRegistro0206(r);
        WriteRegistro0210(r);
        WriteRegistro0220(r);
        WriteRegistro0221(r);
    }
    Registro0200Count += reg.Registro0200.Count();
    LinhaDeEvento(OnAfterWriteRegistro0200);
}

void TBloco_0::WriteRegistro0205(TRegistro0200& reg) {
    for (const auto& p : reg.Registro0205) {
        Linha().L(u"0205").L(p->DESCR_ANT_ITEM).L(p->DT_INI).L(p->DT_FIN).L(p->COD_ANT_ITEM);
        FechaContada();
    }
    Registro0205Count += reg.Registro0205.Count();
}

void TBloco_0::WriteRegistro0206(TRegistro0200& reg) {
    // Fires once for each 0200, even when the item has no 0206, unlike the events around the 0200
    // list.
    LinhaDeEvento(OnBeforeWriteRegistro0206);
    for (const auto& p : reg.Registro0206) {
        Linha().L(u"0206").L(p->COD_COMB);
        FechaContada(OnWriteRegistro0206);
    }
    Registro0206Count += reg.Registro0206.Count();
    LinhaDeEvento(OnAfterWriteRegistro0206);
}

void TBloco_0::WriteRegistro0210(TRegistro0200& reg) {
    for (const auto& p : reg.Registro0210) {
        Linha().L(u"0210").L(p->COD_ITEM_COMP).D(p->QTD_COMP, 6).D(p->PERDA, 4);
        FechaContada();
    }
    Registro0210Count += reg.Registro0210.Count();
}

void TBloco_0::WriteRegistro0220(TRegistro0200& reg) {
    // In older layouts the line ends at FAT_CONV, without an empty COD_BARRA field. The version is
    // the same for the whole file, so it is tested once.
    const bool comBarra = FRegistro0000->COD_VER >= vlVersao115;
    for (const auto& p : reg.Registro0220) {
        TLinhaTXT& linha = Linha().L(u"0220").L(p->UNID_CONV).D(p->FAT_CONV, 6);
        if (comBarra) linha.L(p->COD_BARRA);
        FechaContada();
    }
    Registro0220Count += reg.Registro0220.Count();
}

void TBloco_0::WriteRegistro0221(TRegistro0200& reg) {
    // Leaves before the loop and the counter: in an older layout the items are neither written nor
    // counted, so the counter agrees with the file.
    if (FRegistro0000->COD_VER < vlVersao116) return;
    for (const auto& p : reg.Registro0221) {
        Linha().L(u"0221").L(p->COD_ITEM_ATOMICO).D(p->QTDE_CONTIDA, 6);
        FechaContada();
    }
    Registro0221Count += reg.Registro0221.Count();
}

void TBloco_0::WriteRegistro0300(TRegistro0001& reg) {
    // Before July 2010 the whole list is skipped, with its 0305 children, and the counters stay as
    // they are.
    if (DT_INI < kInicio0300) return;
    for (const auto& p : reg.Registro0300) {
        TRegistro0300& r = *p;
        Linha()
            .L(u"0300")
            .L(r.COD_IND_BEM)
            .L(r.IDENT_MERC, 1)
            .L(r.DESCR_ITEM)
            .L(r.COD_PRNC)
            .L(r.COD_CTA)
            .D(r.NR_PARC, 0);
        FechaContada();
        WriteRegistro0305(r);
    }
    Registro0300Count += reg.Registro0300.Count();
}

void TBloco_0::WriteRegistro0305(TRegistro0300& reg) {
    const TRegistro0305& r = reg.Registro0305;
    // One empty field of the two is enough to leave the line out. The counter grows inside this
    // method, by one for each line, because there is no list whose size could be added.
    if (r.COD_CCUS.isEmpty() || r.FUNC.isEmpty()) return;
    Linha().L(u"0305").L(r.COD_CCUS).L(r.FUNC).D(r.VIDA_UTIL, 0);
    FechaContada();
    ++Registro0305Count;
}

void TBloco_0::WriteRegistro0400(TRegistro0001& reg) {
    for (const auto& p : reg.Registro0400) {
        Linha().L(u"0400").L(p->COD_NAT).L(p->DESCR_NAT);
        FechaContada();
    }
    Registro0400Count += reg.Registro0400.Count();
}

void TBloco_0::WriteRegistro0450(TRegistro0001& reg) {
    // Lines go out in list order, so the position that LocalizaRegistro returns is also the item's
    // place among the 0450 lines.
    for (const auto& p : reg.Registro0450) {
        Linha().L(u"0450").L(p->COD_INF).L(p->TXT);
        FechaContada();
    }
    Registro0450Count += reg.Registro0450.Count();
}

void TBloco_0::WriteRegistro0460(TRegistro0001& reg) {
    // List order matters here as well, for the positions given by TRegistro0460List.
    for (const auto& p : reg.Registro0460) {
        Linha().L(u"0460").L(p->COD_OBS).L(p->TXT);
        FechaContada();
    }
    Registro0460Count += reg.Registro0460.Count();
}

void TBloco_0::WriteRegistro0500(TRegistro0001& reg) {
    // Shares its start date with register 0300. The return comes before the events, so for an
    // earlier period neither of them fires.
    if (DT_INI < kInicio0300) return;
    LinhaDeEvento(OnBeforeWriteRegistro0500);
    for (const auto& p : reg.Registro0500) {
        const TRegistro0500& r = *p;
        Check(!r.COD_NAT_CC.isEmpty() && QStringLiteral("01,02,03,04,05,09,10,99").contains(r.COD_NAT_CC),
              QStringLiteral(
                  "(0-0500) O código da natureza da conta/grupo de contas \"%s\" digitado é inválido!"),
              {r.COD_NAT_CC});
        // The comparison is case-sensitive: a lower-case "s" or "a" fails the check.
        Check(r.IND_CTA == QLatin1String("S") || r.IND_CTA == QLatin1String("A"),
              QStringLiteral("(0-0500) O indicador \"%s\" do tipo de conta, deve ser informado  S ou A!"),
              {r.IND_CTA});
        Linha()
            .L(u"0500")
            .L(r.DT_ALT)
            .L(r.COD_NAT_CC, 2)
            .L(r.IND_CTA, 1)
            .L(r.NIVEL)
            .L(r.COD_CTA)
            .L(r.NOME_CTA);
        FechaContada(OnWriteRegistro0500);
    }
    Registro0500Count += reg.Registro0500.Count();
    LinhaDeEvento(OnAfterWriteRegistro0500);
}

// Unlike 0500 it has no start date: the lines go out for any period, and both events fire even for
// an empty list.
void TBloco_0::WriteRegistro0600(TRegistro0001& reg) {
    LinhaDeEvento(OnBeforeWriteRegistro0600);
    for (const auto& p : reg.Registro0600) {
        Linha().L(u"0600").L(p->DT_ALT).L(p->COD_CCUS).L(p->CCUS);
        FechaContada(OnWriteRegistro0600);
    }
    Registro0600Count += reg.Registro0600.Count();
    LinhaDeEvento(OnAfterWriteRegistro0600);
}

void TBloco_0::WriteRegistro0990() {
    if (!FRegistro0990) return;
    // Has to come before the line is built, because the printed total includes it. A block with
    // only 0000, 0001, 0005 and 0100 has counted 4 so far and prints 5. Each further call would
    // raise the total again.
    ++FRegistro0990->QTD_LIN_0; // the 0990 line itself
    LinhaDeEvento(OnBeforeWriteRegistro0990);
    Linha().L(u"0990").L(FRegistro0990->QTD_LIN_0, 0);
    FechaLinha(OnWriteRegistro0990);
    LinhaDeEvento(OnAfterWriteRegistro0990);
}

} // namespace qelt::sped

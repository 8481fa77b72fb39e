#pragma once
#include <QObject>

namespace qelt::fiscal::nfe {
class TVizeNFe;
}

namespace qelt::nfe {

// A component's status changes as a Qt signal, so the services that drive the component
// (sending, querying, mailing) need not know who shows them. The status is the component's
// TStatusVIZeNFe value.
class TSinaisStatusNFe : public QObject {
    Q_OBJECT
public:
    explicit TSinaisStatusNFe(QObject* parent = nullptr) : QObject(parent) {}
    ~TSinaisStatusNFe() override;

    // Takes over the component's status event until this object or the link goes away.
    void Liga(fiscal::nfe::TVizeNFe& comp);

signals:
    void StatusAlterado(int status);

private:
    fiscal::nfe::TVizeNFe* comp_ = nullptr;
};

} // namespace qelt::nfe

#ifndef GUI_TARN_PORT_REFCOUNTPTR_H
#define GUI_TARN_PORT_REFCOUNTPTR_H

#include <gui/tarn/port/IInterface.h>

#include <utility>

namespace CommonI {

/**
 * A counted reference to a component.
 *
 * Taking a reference asks the component for the reference-count interface. When
 * the component offers it the reference counts on it and so shares ownership;
 * otherwise the reference is a plain, possibly null, pointer that owns nothing.
 */
template<typename T>
class RefCountPtr
{
public:
    RefCountPtr() = default;
    RefCountPtr(T *object) // NOLINT: implicit by design, like a raw pointer
        : m_object(object)
    {
        acquire();
    }
    // A copy shares the counter of the original without asking the object again:
    // handles are copied while the object they name is being destroyed (a list
    // that forgets it detaches), and it can answer nothing then.
    RefCountPtr(const RefCountPtr &other)
        : m_object(other.m_object)
        , m_counter(other.m_counter)
    {
        if (m_counter)
            m_counter->AddRef();
    }
    RefCountPtr(RefCountPtr &&other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
        , m_counter(std::exchange(other.m_counter, nullptr))
    {
    }
    ~RefCountPtr() { release(); }

    RefCountPtr &operator=(const RefCountPtr &other)
    {
        RefCountPtr copy(other);
        swap(copy);
        return *this;
    }
    RefCountPtr &operator=(RefCountPtr &&other) noexcept
    {
        RefCountPtr moved(std::move(other));
        swap(moved);
        return *this;
    }
    RefCountPtr &operator=(T *object)
    {
        RefCountPtr copy(object);
        swap(copy);
        return *this;
    }

    void swap(RefCountPtr &other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_counter, other.m_counter);
    }

    T *get() const { return m_object; }
    T *operator->() const { return m_object; }
    T &operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool isNull() const { return m_object == nullptr; }

    friend bool operator==(const RefCountPtr &a, const RefCountPtr &b)
    {
        return a.m_object == b.m_object;
    }
    friend bool operator!=(const RefCountPtr &a, const RefCountPtr &b)
    {
        return a.m_object != b.m_object;
    }

private:
    void acquire()
    {
        if (!m_object)
            return;
        CitI::IInterface *counted = m_object->GetInterface(IRefCount::InterfaceID());
        m_counter = static_cast<IRefCount *>(counted);
        if (m_counter)
            m_counter->AddRef();
    }
    void release()
    {
        // Forget everything before the last release may delete the object.
        IRefCount *counter = std::exchange(m_counter, nullptr);
        m_object = nullptr;
        if (counter)
            counter->Release();
    }

    T *m_object = nullptr;
    IRefCount *m_counter = nullptr;
};

} // namespace CommonI

#endif
